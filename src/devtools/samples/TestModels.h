#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// Models of experiments in copying game records: a reflective copy of the writable properties, and a
// member-wise clone.

namespace quorin {

struct A {
    std::string aName;
    std::vector<std::string> aList;
    std::map<std::string, std::string> aDic;
};

struct B : A {
    std::string bName;
    int bID = 1;
    std::vector<std::string> bList;
};

class TestModel {
public:
    TestModel();

    /// A freshly built model that takes over only the writable property, `tstLong`.
    TestModel Clone() const;

    long long tstLong() const { return m_TstLong; }
    void set_tstLong(long long value) { m_TstLong = value; }

    std::vector<B> list;
    std::map<std::string, B> dic;
    B testb;

private:
    long long m_TstLong = 20;
};

/// What a member-wise clone asks of a model: a copy of every member, and the release of what it holds.
class ICustomMemberwiseClone {
public:
    virtual ~ICustomMemberwiseClone() = default;
    virtual void Dispose() = 0;
};

namespace CustomMemberwiseCloneExtend {

/// A copy of every member of the model.
template <class T>
    requires std::derived_from<T, ICustomMemberwiseClone> && std::copy_constructible<T>
T Clone(const T& model) {
    return T(model);
}

} // namespace CustomMemberwiseCloneExtend

struct CTestModelArgs {
    /// Draws `num` from 0 to 999 and logs it.
    CTestModelArgs();

    int num = 0;
};

class CTestModel final : public ICustomMemberwiseClone {
public:
    void SetStr() { str = "hello world"; }
    void ShowStr() const;
    void ShowDic() const;
    void SetProp() { propInt = 30; }
    void ShowProp() const;
    void Dispose() override {}

    std::map<std::string, std::shared_ptr<CTestModelArgs>> dic;
    std::string str = "test";
    int propInt = 0;
};

} // namespace quorin
