#pragma once

#include "engine/scene/ScrollView.h"
#include "ui/ListViewItem.h"

namespace velmora {

// A scrolling list or grid of equal rows, tagged 1 to count, with one selection.
class ListScrollView : public ScrollView {
public:
    // The cell size runs along the direction and the columns across it; `extra` lengthens the list.
    static ListScrollView* create(int width, int height, int cellSize, int count, Direction direction, int columns,
                                  int extra)
    {
        return make<ListScrollView>(width, height, cellSize, count, direction, columns, extra);
    }
    bool initWithParams(int width, int height, int cellSize, int count, Direction direction, int columns, int extra);

    // The position is measured from the bottom left of the whole list.
    void addRow(ListViewItem* row, int tag, Vec2 position, int z = 0);
    // Null when no row has the tag.
    ListViewItem* row(int tag) const { return container()->childByTag<ListViewItem>(tag); }
    int getTotalCount() const { return m_Count; }

    // Until this is called without the lock, tapping a row selects nothing.
    void setSelectIndex(int tag, bool lock);
    // A tag, or -1.
    int getSelectedIndex() const;
    std::vector<int> getSelectedList() const;
    // Selects the first `max` rows and clears the others; off clears all.
    void setAllSelected(bool on, int max);

    // Brings a row, counted from 0, to the middle of the view.
    void setMoveTo(int index, int seconds);

protected:
    void onEnter() override { showRowsNearView(); }
    void onMotion(Motion) override { showRowsNearView(); }

private:
    float lengthOf(Size size) const { return direction() == Direction::Horizontal ? size.width : size.height; }
    void selectWhere(const std::function<bool(int tag)>& wanted);
    void showRowsNearView();

    int m_CellSize = 1;
    int m_Count = 0;
    int m_Columns = 1;
    bool m_SelectionLocked = true;
};

} // namespace velmora
