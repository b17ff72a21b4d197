#include "engine/platform/RawMouse.h"

#include <array>
#include <map>

// Last: the X headers define macros such as `None` and `Status`.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace engine {
namespace {

/// Raw events reach every client that asks for them, also while another holds a grab, as the window does while it
/// has the mouse captured, only for a client that speaks this version or a later one.
constexpr int RawThroughGrabsMajor = 2;
constexpr int RawThroughGrabsMinor = 1;

/// One of a device's first two valuators, x and y.
struct Valuator {
    bool IsAbsolute = false;
    double Min = 0;
    double Max = 0;
    double ScreenPixels = 0;         ///< that the whole range of an absolute valuator spans
    std::optional<double> Previous;  ///< an absolute valuator's last value

    double Move(double value) {
        if (!IsAbsolute) return value;
        const std::optional<double> before = std::exchange(Previous, value);
        if (!before || Max <= Min) return 0;
        return (value - *before) / (Max - Min) * ScreenPixels;
    }
};

struct Line {
    Display* Server = nullptr;
    int Opcode = 0;
    /// By the id of the physical device that moved.
    std::map<int, std::array<Valuator, 2>> Devices;
};

Line line;

std::array<Valuator, 2> DescribeDevice(int id) {
    std::array<Valuator, 2> valuators;
    const std::array<double, 2> screen = {static_cast<double>(DisplayWidth(line.Server, DefaultScreen(line.Server))),
                                          static_cast<double>(DisplayHeight(line.Server, DefaultScreen(line.Server)))};
    int count = 0;
    XIDeviceInfo* info = XIQueryDevice(line.Server, id, &count);
    for (int device = 0; device < count; ++device) {
        for (int index = 0; index < info[device].num_classes; ++index) {
            const XIAnyClassInfo* any = info[device].classes[index];
            if (any->type != XIValuatorClass) continue;
            const auto* valuator = reinterpret_cast<const XIValuatorClassInfo*>(any);
            if (valuator->number < 0 || valuator->number > 1) continue;
            Valuator& axis = valuators[static_cast<std::size_t>(valuator->number)];
            axis.IsAbsolute = valuator->mode == XIModeAbsolute;
            axis.Min = valuator->min;
            axis.Max = valuator->max;
            axis.ScreenPixels = screen[static_cast<std::size_t>(valuator->number)];
        }
    }
    if (info) XIFreeDeviceInfo(info);
    return valuators;
}

std::array<Valuator, 2>& DeviceOf(int id) {
    auto found = line.Devices.find(id);
    if (found == line.Devices.end()) found = line.Devices.emplace(id, DescribeDevice(id)).first;
    return found->second;
}

/// The values of the valuators that the event carries lie packed in the order of their numbers.
Vec2 MoveOf(const XIRawEvent& event) {
    std::array<Valuator, 2>& valuators = DeviceOf(event.sourceid);
    Vec2 moved;
    const double* value = event.raw_values;
    for (int number = 0; number < 2 && number < event.valuators.mask_len * 8; ++number) {
        if (!XIMaskIsSet(event.valuators.mask, number)) continue;
        moved[number] = static_cast<float>(valuators[static_cast<std::size_t>(number)].Move(*value++));
    }
    return moved;
}

bool SpeaksRawThroughGrabs() {
    int event = 0, error = 0;
    if (!XQueryExtension(line.Server, "XInputExtension", &line.Opcode, &event, &error)) return false;
    int major = RawThroughGrabsMajor, minor = RawThroughGrabsMinor;
    return XIQueryVersion(line.Server, &major, &minor) == Success &&
           (major > RawThroughGrabsMajor || (major == RawThroughGrabsMajor && minor >= RawThroughGrabsMinor));
}

void AskForRawMotion() {
    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
    XISetMask(bits.data(), XI_RawMotion);
    XIEventMask mask{.deviceid = XIAllMasterDevices, .mask_len = static_cast<int>(bits.size()), .mask = bits.data()};
    XISelectEvents(line.Server, DefaultRootWindow(line.Server), &mask, 1);
    XFlush(line.Server);
}

}  // namespace

bool RawMouse::Start() {
    if (line.Server) return true;
    line.Server = XOpenDisplay(nullptr);
    if (!line.Server) return false;
    if (!SpeaksRawThroughGrabs()) {
        XCloseDisplay(line.Server);
        line.Server = nullptr;
        return false;
    }
    AskForRawMotion();
    return true;
}

bool RawMouse::IsListening() {
    return line.Server != nullptr;
}

void RawMouse::Stop() {
    if (!line.Server) return;
    XCloseDisplay(line.Server);
    line = {};
}

Vec2 RawMouse::Take() {
    Vec2 moved;
    if (!line.Server) return moved;
    while (XPending(line.Server) > 0) {
        XEvent event;
        XNextEvent(line.Server, &event);
        XGenericEventCookie& cookie = event.xcookie;
        if (cookie.type != GenericEvent || cookie.extension != line.Opcode) continue;
        if (!XGetEventData(line.Server, &cookie)) continue;
        if (cookie.evtype == XI_RawMotion) moved += MoveOf(*static_cast<const XIRawEvent*>(cookie.data));
        XFreeEventData(line.Server, &cookie);
    }
    return moved;
}

}  // namespace engine
