#pragma once

#include <string>

namespace quorin {

/// Cases of the real-name service's test suite, each sent with the code of its case.
class AuthenticationTest {
public:
    static void testcase01(const std::string& testCode);
    static void testcase02(const std::string& testCode);
    static void testcase03(const std::string& testCode);
    static void testcase04(const std::string& testCode);
    static void testcase05(const std::string& testCode);
    static void testcase06(const std::string& testCode);
    static void testcase07(const std::string& testCode);
    static void testcase08(const std::string& testCode);

    /// What the last answer logged.
    static inline std::string m_Text;
};

/// The same service's ordinary endpoints, with one adult test identity.
class AuthenticationTest2 {
public:
    static void GetIdCard();
    static void QueryIdCard();
    static void LoginReport();
    static void OutReport();
};

} // namespace quorin
