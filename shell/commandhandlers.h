/*
 * Gathers the callbacks through which a window reports a menu or toolbar choice without knowing
 * the receiver; the empty defaults make an unassigned callback do nothing, where an empty
 * std::function would throw.
 */
#pragma once

#include <cstdint>
#include <functional>

// Where the menus and buttons of the windows send their command numbers.
struct CommandHandlers {
    std::function<void(int16_t)> file = [](int16_t) {};
    std::function<void(int16_t)> action = [](int16_t) {};
    std::function<void(int16_t)> edit = [](int16_t) {};
    std::function<void(int16_t)> view = [](int16_t) {};
    std::function<void(int16_t)> multipleView = [](int16_t) {};
    std::function<void(int16_t)> options = [](int16_t) {};
    std::function<void(int16_t)> window = [](int16_t) {};
    std::function<void(int16_t)> help = [](int16_t) {};
    std::function<void(int button, int state)> toolbarClick = [](int, int) {};
};
