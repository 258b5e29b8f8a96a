/*
 * Scrolls and selects in a list of ten rows, of which four fit the view. Each row counts its own
 * builds, which shows that rows are built as they come near and are not built again on the way
 * back. Selection is driven through the rows' check handler and read back from the list.
 */
#include "ui/ListScrollView.h"

#include "ui/WidgetTest.h"

using namespace velmora;
using testing::ElementsAre;

namespace {

struct Row : ListViewItem {
    void onInit() override
    {
        ListViewItem::onInit();
        ++builds;
    }
    bool isSelect() const override { return selected; }
    void onSelect(bool on) override { selected = on; }

    int builds = 0;
    bool selected = false;
};

// Ten rows of 80 behind a view of 320.
class Lists : public WidgetTest {
protected:
    Lists()
    {
        // Row 1 gets y 720 and row 10 gets y 0, so the tags count from the top down.
        for (int tag = 1; tag <= 10; ++tag)
            list->addRow(make<Row>(), tag, {0, 800 - 80 * tag});
        scene->add(list, {100, 100});
    }

    std::vector<int> rowsWhere(const std::function<bool(const Row&)>& holds) const
    {
        std::vector<int> tags;
        for (int tag = 1; tag <= 10; ++tag)
            if (holds(*static_cast<Row*>(list->row(tag))))
                tags.push_back(tag);
        return tags;
    }

    ListScrollView* list = ListScrollView::create(240, 320, 80, 10, ScrollView::Direction::Vertical, 1, 0);
};

TEST_F(Lists, RowsAreBuiltOnceWhenTheyComeNearAndHiddenWhenFar)
{
    const auto builtOnce = [](const Row& row) { return row.builds == 1; };
    // Rows 1 to 4 fill the view; the next three are built ahead of it.
    EXPECT_THAT(rowsWhere(builtOnce), ElementsAre(1, 2, 3, 4, 5, 6, 7));

    // The view now covers 200 to 520 from the top, which touches rows 3 to 7. Rows 2, 8 and 9 are
    // near enough to stay visible.
    list->setMoveTo(4, 1); // 200 down
    player.wait(1.1f);
    EXPECT_THAT(rowsWhere(&Row::isVisible), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));

    player.drag({200, 150}, {200, 400});
    player.wait(2);
    list->setMoveTo(0, 0);
    EXPECT_EQ(rowsWhere(builtOnce).size(), 10u);
    // 320 - 800 = -480 is where the container stands when the list shows its top.
    EXPECT_EQ(list->container()->position().y, -480);
}

TEST_F(Lists, TapsSelectOnlyOnceTheLockIsOpen)
{
    list->row(2)->onCheckHandler();
    EXPECT_EQ(list->getSelectedIndex(), -1);

    // After this call the same handler takes effect, and row 2 ends up as the sole selection,
    // without a 5 beside it.
    list->setSelectIndex(5, false);
    list->row(2)->onCheckHandler();
    EXPECT_THAT(list->getSelectedList(), ElementsAre(2));

    list->setAllSelected(true, 3);
    EXPECT_THAT(list->getSelectedList(), ElementsAre(1, 2, 3));
}

} // namespace
