/*
 * Keeps rows under the tags 1 to count in a scrolling container and builds each when it first
 * comes near the view. Entering the scene, scrolling and adding a row to a running list lead to
 * the same check of which rows show. A tapped row sends its tag as an event, which moves the
 * selection unless it is locked.
 */
#include "ui/ListScrollView.h"

#include <cmath>

namespace velmora {

bool ListScrollView::initWithParams(int width, int height, int cellSize, int count, Direction direction, int columns,
                                    int extra)
{
    if (cellSize < 1 || columns < 1)
        return false;
    m_CellSize = cellSize;
    m_Count = count;
    m_Columns = columns;

    listen("check_list_item", [this](const Event& event) {
        if (const int* tag = event.payload<int>(); tag && !m_SelectionLocked)
            setSelectIndex(*tag, false);
    });

    const float length = extra + std::round(static_cast<float>(count) / columns) * cellSize;
    return ScrollView::init({width, height}, direction,
                            direction == Direction::Horizontal ? Size(length, height) : Size(width, length));
}

void ListScrollView::addRow(ListViewItem* row, int tag, Vec2 position, int z)
{
    row->setTag(tag);
    container()->add(row, position, z);
    // Before the list is running this can wait, because onEnter does it for the rows added so far.
    if (isRunning())
        showRowsNearView();
}

void ListScrollView::setSelectIndex(int tag, bool lock)
{
    m_SelectionLocked = lock;
    selectWhere([tag](int other) { return other == tag; });
}

void ListScrollView::setAllSelected(bool on, int max)
{
    int seen = 0;
    selectWhere([&](int) { return on && seen++ < max; });
}

void ListScrollView::selectWhere(const std::function<bool(int tag)>& wanted)
{
    for (int tag = 1; tag <= m_Count; ++tag)
        if (ListViewItem* item = row(tag))
            item->onSelect(wanted(tag));
}

int ListScrollView::getSelectedIndex() const
{
    const std::vector<int> selected = getSelectedList();
    return selected.empty() ? -1 : selected.front();
}

std::vector<int> ListScrollView::getSelectedList() const
{
    std::vector<int> tags;
    for (int tag = 1; tag <= m_Count; ++tag)
        if (const ListViewItem* item = row(tag); item && item->isSelect())
            tags.push_back(tag);
    return tags;
}

void ListScrollView::setMoveTo(int index, int seconds)
{
    const float view = lengthOf(size());
    const float range = lengthOf(container()->size()) - view;
    // range is a divisor below, so a list no longer than its view stops here.
    if (view >= m_Count * m_CellSize || range <= 0)
        return;

    // With cells of 100, a view of 400 and a list of 1000, index 5 gives 550 - 200 = 350 out of
    // 600, or about 58 percent.
    const int middleOfRow = index * m_CellSize + m_CellSize / 2;
    scrollToPercent((middleOfRow - view / 2) * 100 / range, seconds);
}

void ListScrollView::showRowsNearView()
{
    const int view = static_cast<int>(lengthOf(size()));
    const Vec2 corner = container()->position();
    // Counts from 0 at the start of the list. A vertical list 1000 high in a view of 400 has its
    // corner at -600 when it shows the top, which gives 0, and at 0 when it shows the bottom,
    // which gives 600.
    const int scrolled = direction() == Direction::Horizontal
                             ? -static_cast<int>(corner.x)
                             : static_cast<int>(corner.y) + static_cast<int>(container()->height()) - view;
    // With one column, cells of 100, a view of 400 and 250 scrolled, the range is 2 - 1 = 1 to 7 +
    // 1 = 8, a little more than the view shows.
    const int first = scrolled / m_CellSize * m_Columns - 1;
    int last = (scrolled + view + m_CellSize) / m_CellSize * m_Columns + 1;

    for (int index = 0; index < m_Count; ++index) {
        ListViewItem* item = row(index + 1);
        if (!item) {
            ++last;
            continue;
        }
        item->setVisible(first <= index && index <= last);
        // A subclass's onInit must call the base version, or isBuilt stays false and the content
        // is built again at each scroll.
        if (item->isVisible() && !item->isBuilt())
            item->onInit();
    }
}

} // namespace velmora
