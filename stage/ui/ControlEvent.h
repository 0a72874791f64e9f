#pragma once
// The states a control button draws and the touch events it reports. Events are bits so
// that one handler can listen to several.

#include <cstdint>

namespace stage {

enum class ControlState : std::uint8_t { Normal, Highlighted, Disabled };

enum class ControlEvent : std::uint32_t {
    TouchDown = 1u << 0,        // a touch began inside
    TouchUpInside = 1u << 1,    // a touch that began inside ended inside
    TouchUpOutside = 1u << 2,   // ... ended outside
    TouchCancel = 1u << 3,      // ... was cancelled by the system
};

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool hasEvent(ControlEvent set, ControlEvent e) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(e)) != 0;
}

}  // namespace stage
