#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// A row of a ListScrollView, which builds its content when it first comes near the view.
class ListViewItem : public Node {
public:
    static ListViewItem* create() { return make<ListViewItem>(); }

    bool isBuilt() const { return m_Built; }
    // A subclass builds its content here, and calls this.
    virtual void onInit() { m_Built = true; }

    virtual bool isSelect() const { return false; }
    virtual void onSelect(bool /*on*/) {}

    // A subclass calls this when the row is tapped.
    virtual void onCheckHandler()
    {
        const int row = tag();
        dispatch("check_list_item", &row);
    }

private:
    bool m_Built = false;
};

} // namespace velmora
