#include "devtools/panel/DevGUIRenderer.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace quorin {
namespace {

using namespace Develope;
using testing::ElementsAre;

/// The panel's tree without the game's registers: a root page with its way out, as the panel starts.
class DevTreeTest : public AppTest {
protected:
    DevTreeTest() {
        Tree().root = std::make_shared<DevPannel>("Root");
        Tree().root->AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
        Tree().m_CurrentContainer = Tree().root;
    }
    static DevGUIRenderer& Tree() { return DevGUIRenderer::Instance(); }
    static ElementPtr Button(const char* name) {
        return std::make_shared<DevButtonDelegate>(name, [] {});
    }
    static std::vector<std::string> Names(const std::string& path) {
        const auto page = std::dynamic_pointer_cast<IDevGUILinkerCommand>(Tree().Find(path))->NextPannel();
        std::vector<std::string> names;
        for (const ElementPtr& element : page->GetContents())
            names.push_back(element->NameID());
        return names;
    }
};

TEST_F(DevTreeTest, PathsMakeSharedPagesAndAConflictLeavesTheElementWhereThePathStopped) {
    // Empty segments count for nothing, and two callers of one folder share its page.
    DevViewMaker::AddContent("城市//楼层/", Button("x"));
    DevViewMaker::AddContent("/城市/楼层", Button("y"));
    const ElementPtr again = Button("z");
    DevViewMaker::AddContent("城市", again);
    DevViewMaker::AddContent("城市", again);
    EXPECT_THAT(Names("城市"), ElementsAre("返回", "楼层", "z"));
    EXPECT_THAT(Names("城市/楼层"), ElementsAre("返回", "x", "y"));
    EXPECT_EQ(Tree().root->GetContents().size(), 2u) << "no page named by an empty segment";

    // A plain button in the way, or a way back, is no page: the element stays on the page reached.
    DevViewMaker::AddContent("城市/楼层/x/w", Button("w"));
    EXPECT_EQ(m_Log->Take("不是 IDevGUIContainer 类型"), 1);
    DevViewMaker::AddContent("城市/返回/v", Button("v"));
    EXPECT_EQ(m_Log->Take("没有下级界面"), 1);
    EXPECT_THAT(Names("城市/楼层"), ElementsAre("返回", "x", "y", "w"));
    EXPECT_THAT(Names("城市"), ElementsAre("返回", "楼层", "z", "v"));

    // Back up from a sub-page leads to the folder's page, and out from the root closes the panel.
    Tree().ToggleVisible(true);
    ASSERT_TRUE(Tree().Press("城市/楼层/返回"));
    EXPECT_EQ(Tree().m_CurrentContainer->NameID(), "城市");
    EXPECT_TRUE(Tree().IsOpen);
    ASSERT_TRUE(Tree().Press("关闭"));
    EXPECT_FALSE(Tree().IsOpen);
}

} // namespace
} // namespace quorin
