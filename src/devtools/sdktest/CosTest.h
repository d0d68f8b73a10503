#pragma once

#include <string>

namespace quorin {

/// The cloud save's test screen, on one fixed test account. Results go to the SDK log and to `m_Text`.
class CosTest {
public:
    static constexpr const char* kTestUserID = "5f2c8e1a9b3d4c6e7f80a1b2c3d4e5f6";

    /// Starts the cloud save manager; later calls are ignored by the manager itself.
    static void Start();
    static void Btn_Test() {}
    static void Btn_Google() {}
    static void Btn_Apple() {}
    static void Btn_HeadData();
    static void Btn_PutData();
    static void Btn_PutLog();
    /// Downloads the test account's save and, when it came, puts it in place of the local one.
    static void Btn_GetData();

    static inline std::string m_Text;
};

} // namespace quorin
