#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace quorin {
namespace {

struct Base : Object {};
struct Marked {
    virtual ~Marked() = default;
};

/// Many classes, every third of them also Marked, as a scene holds many kinds of components.
template <int N>
struct Kind : Base {};
template <int N>
    requires(N % 3 == 0)
struct Kind<N> : Base, Marked {};

template <int... N>
std::vector<std::shared_ptr<Base>> MakeKinds(std::integer_sequence<int, N...>) {
    return {std::make_shared<Kind<N>>()...};
}

TEST(RefTest, ACastAnswersForEveryKindAndKeepsItsAnswerAsMoreKindsAreAsked) {
    const std::vector<std::shared_ptr<Base>> kinds = MakeKinds(std::make_integer_sequence<int, 90>{});
    // Twice over, and the second time in the opposite order: the answers are kept by then.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const std::size_t index = round == 0 ? i : kinds.size() - 1 - i;
            const Ref<Marked> marked = Ref<Marked>::Cast(kinds[index].get());
            EXPECT_EQ(static_cast<bool>(marked), index % 3 == 0) << index << " in round " << round;
            if (marked)
                EXPECT_EQ(marked.Get(), dynamic_cast<Marked*>(kinds[index].get()));
            EXPECT_EQ(Ref<Base>::Cast(kinds[index].get()).Get(), kinds[index].get());
        }
}

TEST(RefTest, ACastOfAGoneObjectIsEmpty) {
    auto object = std::make_shared<Kind<3>>();
    const Ref<Marked> marked = Ref<Marked>::Cast(static_cast<Base*>(object.get()));
    ASSERT_TRUE(marked);
    object.reset();
    EXPECT_FALSE(marked);
}

} // namespace
} // namespace quorin
