#include "devtools/sdktest/CosTest.h"

#include "core/io/FileUtil.h"
#include "core/language/ToLanguage.h"
#include "core/log/Log.h"
#include "platform/cloud/CosMgr.h"
#include "platform/cloud/CosZipUtil.h"

namespace quorin {
namespace {

void Write(std::string_view textID) {
    CosTest::m_Text = ToLanguage(textID);
    Log::i(CosTest::m_Text);
}

/// The saves are packed in one shared folder, so one request runs at a time.
bool busy = false;

bool Begin() {
    // Before it starts the cloud save answers nothing, so the request would never end.
    if (!CosMgr::Instance().IsInit()) {
        Write("云存档还未初始化");
        return false;
    }
    if (busy) {
        Write("上一个请求还未结束");
        return false;
    }
    busy = true;
    return true;
}

void End(std::string_view textID) {
    busy = false;
    Write(textID);
}

void WriteUpload(const CosRet& result) {
    End(result.IsSuc() ? "存档上传成功" : "存档上传失败");
}

} // namespace

void CosTest::Start() {
    CosMgr::Instance().Init(CosProjectName::quorin, FileUtil::DataFolder(), CosRegionType::CN);
}

void CosTest::Btn_HeadData() {
    CosMgr::Instance().HeadData(
        kTestUserID, [](const CosHeadRet& result) { Write(result.IsSuc() ? "有云存档" : "没有云存档"); });
}

// An upload sends what was packed last, so each packs the saves as they are now first.
void CosTest::Btn_PutData() {
    if (!Begin())
        return;
    CosZipUtil::ZipData([](bool isPacked) {
        if (!isPacked)
            return End("存档上传失败");
        CosMgr::Instance().PutData(kTestUserID, &WriteUpload);
    });
}

void CosTest::Btn_PutLog() {
    if (!Begin())
        return;
    CosZipUtil::ZipData(
        [](bool isPacked) {
            if (!isPacked)
                return End("存档上传失败");
            CosMgr::Instance().PutLogData(kTestUserID, &WriteUpload);
        },
        true);
}

void CosTest::Btn_GetData() {
    if (!Begin())
        return;
    CosMgr::Instance().GetData(kTestUserID, [](const CosRet& result) {
        if (!result.IsSuc())
            return End("存档下载失败");
        Write("存档下载成功");
        CosZipUtil::UnZipData([](bool isUnzipped) { End(isUnzipped ? "成功" : "失败"); }, true);
    });
}

} // namespace quorin
