#pragma once

namespace game {

[[noreturn]] void MissingWidget(const char* name);

// A widget (or linked controller) that a controller cannot do its work without. A scene that
// did not wire it is broken: that stops the game with its name, in the tests that run the real
// scene too, instead of the screen silently doing nothing. Guards of widgets that only some
// screens have stay plain ifs.
template <typename T>
T* Required(T* widget, const char* name) {
    if (!widget) MissingWidget(name);
    return widget;
}

}  // namespace game
