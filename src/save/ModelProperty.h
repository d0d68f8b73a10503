#pragma once

#include "engine/base/Signal.h"

#include <utility>

namespace quorin {

/// A value that tells its listeners of every write, also of one that changes nothing.
template <class T>
class ModelProperty {
public:
    ModelProperty() = default;
    explicit ModelProperty(T value) : m_Value(std::move(value)) {}

    const T& Get() const { return m_Value; }
    void Set(T value) {
        m_Value = std::move(value);
        UpdateValue();
    }
    void SetValueNotListenter(T value) { m_Value = std::move(value); }
    /// Tells the listeners without a write, as a screen does to draw its first state.
    void UpdateValue() const { onValueChanged(); }

    Signal<> onValueChanged;

private:
    T m_Value{};
};

} // namespace quorin
