#include "engine/host/desktop/EventPump.h"

#include <memory>

#include <SDL.h>

#include "engine/base/App.h"
#include "engine/draw/Screen.h"
#include "engine/host/Device.h"
#include "engine/host/desktop/Window.h"

namespace quorin {
namespace {

/// How long after a resize the picture is drawn whole once more.
constexpr std::chrono::milliseconds kResizeSettling{250};

std::optional<EditKey> ToEditKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE:
        return EditKey::Backspace;
    case SDLK_DELETE:
        return EditKey::Delete;
    case SDLK_LEFT:
        return EditKey::Left;
    case SDLK_RIGHT:
        return EditKey::Right;
    case SDLK_HOME:
        return EditKey::Home;
    case SDLK_END:
        return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return EditKey::Enter;
    default:
        return std::nullopt;
    }
}

/// The keys that the developer tools listen for.
std::optional<std::string> KeyName(SDL_Keycode key) {
    switch (key) {
    case SDLK_F12:
        return "F12";
    case SDLK_PERIOD:
        return ".";
    case SDLK_COMMA:
        return ",";
    case SDLK_SLASH:
        return "/";
    case SDLK_m:
        return "M";
    default:
        return std::nullopt;
    }
}

std::string ClipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

} // namespace

EventPump::EventPump(const Window& window) : m_Window(window), m_Cover(window.Handle()) {
    // SDL starts out taking text, and an input method would then swallow the back key.
    SDL_StopTextInput();
}

void EventPump::Poll() {
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
}

void EventPump::Wait() {
    // A signal only sets a flag, which SDL looks at when it wakes.
    constexpr int kLongestSleepMs = 250;
    FollowTextEntry();
    SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
    Poll();
}

void EventPump::WaitUntil(std::chrono::steady_clock::time_point time) {
    using namespace std::chrono;
    // Rounded up: waking a millisecond early would find nothing due and sleep again.
    const auto wait = ceil<milliseconds>(time - steady_clock::now());
    if (wait <= milliseconds::zero())
        return;
    // Waiting reads the system's events, and SDL turns a key into text only as it reads it: a field that
    // took the caret in the frames just run must take text before then.
    FollowTextEntry();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
}

void EventPump::Handle(const SDL_Event& event) {
    using enum InputEvent::Kind;
    Input& input = App::Get<Input>();
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
        m_LastInput = std::chrono::steady_clock::now();
        break;
    case SDL_SYSWMEVENT:
        m_Cover.Take(*event.syswm.msg);
        break;
    default:
        break;
    }
    switch (event.type) {
    case SDL_QUIT: // The window's close button, SIGINT and SIGTERM.
        App::Get<Device>().RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
    case SDL_MOUSEMOTION:
        PushPointer(PointerMove, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            PushPointer(event.button.state == SDL_PRESSED ? PointerDown : PointerUp, event.button.x,
                        event.button.y);
        }
        break;
    case SDL_MOUSEWHEEL:
        input.Push({.kind = Wheel, .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_KEYDOWN:
        HandleKeyDown(event.key);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            input.Push({.kind = BackKey});
        }
        break;
    case SDL_TEXTINPUT:
        input.Push({.kind = Text, .text = event.text.text});
        break;
    case SDL_TEXTEDITING:
        input.Push({.kind = Composition, .text = event.edit.text});
        break;
    default:
        break;
    }
}

bool EventPump::IsFocused() const {
    return (SDL_GetWindowFlags(m_Window.Handle()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

EventPump::Exposure EventPump::TakeExposure(std::chrono::steady_clock::time_point now) {
    if (m_ResizeSettles && now >= *m_ResizeSettles) {
        m_ResizeSettles.reset();
        m_IsResized = true;
    }
    const bool isExposed = std::exchange(m_IsExposed, false);
    return std::exchange(m_IsResized, false) ? Exposure::Picture
           : isExposed                       ? Exposure::Pixels
                                             : Exposure::None;
}

void EventPump::HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_HIDDEN || kind == SDL_WINDOWEVENT_SHOWN)
        m_IsHidden = kind == SDL_WINDOWEVENT_HIDDEN;
    if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SHOWN)
        m_IsExposed = true;
    // A resized window shows what the system kept of its pixels until the picture is drawn whole, and the
    // driver may fit its buffers to the new size only a few pictures later.
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
        m_IsResized = true;
        m_ResizeSettles = std::chrono::steady_clock::now() + kResizeSettling;
    }
    if (kind == SDL_WINDOWEVENT_MINIMIZED) {
        App::Get<Device>().SetPaused(true);
    } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
               kind == SDL_WINDOWEVENT_FOCUS_GAINED) {
        App::Get<Device>().SetPaused(false);
    }
}

void EventPump::HandleKeyDown(const SDL_KeyboardEvent& key) {
    if (const auto name = KeyName(key.keysym.sym); name && !key.repeat) {
        App::Get<Input>().Push({.kind = InputEvent::Kind::Key, .text = *name});
    }
    if (!m_TextCaret) {
        return;
    }
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        App::Get<Input>().Push({.kind = InputEvent::Kind::Text, .text = ClipboardText()});
    } else if (const auto edit = ToEditKey(key.keysym.sym)) {
        App::Get<Input>().Push({.kind = InputEvent::Kind::Edit, .key = *edit});
    }
}

void EventPump::PushPointer(InputEvent::Kind kind, int x, int y) {
    App::Get<Input>().Push(
        {.kind = kind, .position = m_Window.ToScreen({x, y}, App::Get<Screen>().GetSize())});
}

void EventPump::FollowTextEntry() {
    const auto caret = App::Get<Input>().TextCaret();
    if (caret == m_TextCaret) {
        return;
    }
    if (caret) {
        const glm::ivec2 point = m_Window.FromScreen(*caret, App::Get<Screen>().GetSize());
        const SDL_Rect place{point.x, point.y, 1, 1};
        SDL_SetTextInputRect(&place);
    }
    if (!caret) {
        SDL_StopTextInput();
    } else if (!m_TextCaret) {
        SDL_StartTextInput();
    }
    m_TextCaret = caret;
}

} // namespace quorin
