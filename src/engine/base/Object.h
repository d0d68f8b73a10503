#pragma once

#include <memory>

namespace quorin {

/// Anything that a Ref can point to or that can own a Callback or a Routine.
/// An object is gone once it has expired or been deleted, whichever comes first.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    /// A copy is another object: references to the source do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return *m_Alive; }

    /// Holds the memory of a shared object through a call that may destroy it. Empty for other objects.
    std::shared_ptr<const Object> Pin() const { return weak_from_this().lock(); }

protected:
    /// Empties every Ref to this object, although its memory may be pinned a while longer.
    void Expire() { *m_Alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace quorin
