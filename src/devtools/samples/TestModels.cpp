/*
 * Fills the sample models with known or random contents and logs their members, so that a copy can
 * be compared with its source.
 */
#include "devtools/samples/TestModels.h"

#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace quorin {

// The empty inner braces are testb's A part; bName, bID and a one-entry bList follow.
TestModel::TestModel() : list(3), testb{{}, "TestB", 1, {"10000"}} {
    B keyed;
    keyed.bName = "xxxxx";
    dic.emplace("key", std::move(keyed));
}

TestModel TestModel::Clone() const {
    TestModel copy;
    copy.set_tstLong(tstLong());
    return copy;
}

CTestModelArgs::CTestModelArgs() : num(App::Get<Random>().Range(0, 1000)) {
    LogInfo("Set num {0}", num);
}

void CTestModel::ShowStr() const {
    LogInfo("{0}", str);
}

void CTestModel::ShowDic() const {
    for (const auto& [key, args] : dic)
        LogInfo("{0} {1}", key, args ? args->num : 0);
}

void CTestModel::ShowProp() const {
    LogInfo("Prop {0}", propInt);
}

} // namespace quorin
