/*
 * Offers immediate-mode widgets through Dear ImGui and turns what they draw into triangles of the
 * overlay mesh. RunFrame clears the last records and runs the developer panel phase; the first
 * widget call opens an ImGui frame fed with the engine's input, and RunFrame closes it.
 * AddDevPanels must come after that, as it reads the finished draw lists. All of them share one
 * per-run session, which the queries test with IfMade so as not to start ImGui themselves.
 */
#include "engine/gui/DevPanel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/gui/OverlayMesh.h"
#include "engine/input/Devices.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float LabelWidth = 170;

// ImGui looks up each editing role in KeyMap and finds there an index into KeysDown. The engine's
// own key numbers serve as those indices, so both loops over this table must use the same number.
constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Return},   {ImGuiKey_Tab, Key::Tab},
};

ImVec2 ToImGui(Vec2 v) {
    return {v.x, v.y};
}
ImU32 ToImGui(Color c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

/// Dear ImGui, started by the first widget of the run. A frame in which nobody shows anything costs nothing.
struct Session {
    std::optional<Texture> Letters;
    // True from the first widget call until RunFrame ends the frame; HasPicture then says whether
    // that frame left anything to draw.
    bool InFrame = false;
    bool HasPicture = false;
    bool ShowsWindow = false;
    int WidgetCount = 0;
    std::vector<TexturePtr> Pictures;                     ///< kept alive until they are drawn
    std::map<std::string, Vec2, std::less<>> Pressables;  ///< the middle of each, by label
    Vec2 TapPosition;
    int TapFramesLeft = 0;

    Session() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Null keeps ImGui from saving window places to a settings file.
        io.IniFilename = nullptr;
        for (const auto& [role, key] : EditingKeys) io.KeyMap[role] = static_cast<int>(key);
        unsigned char* bytes = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&bytes, &width, &height);
        const auto* pixels = reinterpret_cast<const Rgba*>(bytes);
        // The pixels are copied, since the font atlas owns the bytes.
        Letters.emplace(width, height, std::vector(pixels, pixels + width * height));
        Letters->Mipmaps = false;
    }
    ~Session() { ImGui::DestroyContext(); }

    void BeginFrame() {
        // Only the first call in a frame goes on; later widgets return here until RunFrame resets
        // the flag.
        if (std::exchange(InFrame, true)) return;
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ToImGui(App::ScreenSize());
        // ImGui needs a time step above zero.
        io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
        const bool touched = !Touches::All().empty();
        const Vec2 pointer = touched ? Touches::All().front().Position : Mouse::Position();
        // The engine's y grows upwards and ImGui's downwards: on a screen 1080 high, 1000 becomes
        // 80.
        io.MousePos = {pointer.x, App::ScreenSize().y - pointer.y};
        io.MouseDown[0] = touched || (!Mouse::IsLocked() && Keys::IsHeld(Key::MouseLeft));
        // A tap overrides the real pointer for two frames: the count goes from 2 to 1 with the
        // button down, then to 0 with it up. ImGui's buttons answer on the release, so both frames
        // are needed.
        if (TapFramesLeft > 0) {
            io.MousePos = ToImGui(TapPosition);
            io.MouseDown[0] = --TapFramesLeft > 0;
        }
        // These belonged to the previous frame's draw lists, which NewFrame is about to discard.
        Pictures.clear();
        io.MouseWheel = Mouse::Wheel();
        io.KeyCtrl = Keys::IsHeld(Key::LeftCtrl);
        for (const auto& [role, key] : EditingKeys) io.KeysDown[static_cast<int>(key)] = Keys::IsHeld(key);
        io.AddInputCharactersUTF8(Keys::TypedText().c_str());
        ImGui::NewFrame();
    }
};

PerRun<Session> session;

/// Labels repeat, so a widget is known by its place in the window.
std::string NextId(std::string_view shown = {}) {
    // ImGui takes the identity only from the ### on, so a changing text keeps its widget: the
    // fourth one gets "Save###3". A widget that comes and goes shifts the identity of those after
    // it in the window.
    return fmt::format("{}###{}", shown, session->WidgetCount++);
}

/// Notes where the widget just drawn can be pressed, and passes its answer on.
bool NotePressable(std::string_view label, bool pressed) {
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    // The middle stays in ImGui's coordinates, as Tap hands it back unflipped. Where labels
    // repeat, emplace keeps the first.
    if (ImGui::IsItemVisible()) session->Pressables.emplace(label, Vec2(min.x + max.x, min.y + max.y) / 2.f);
    return pressed;
}

void LeadWith(std::string_view label, float width = 0) {
    if (!label.empty()) {
        ImGui::AlignTextToFramePadding();
        DevPanel::Label(label);
        ImGui::SameLine(LabelWidth);
    }
    // A width of -1 stretches the widget to the window's right edge.
    ImGui::SetNextItemWidth(width > 0 ? width : -1);
}

}  // namespace

void DevPanel::Window(std::string_view title, Rect area, const std::function<void()>& body) {
    session->BeginFrame();
    session->ShowsWindow = true;
    session->WidgetCount = 0;
    ImGui::SetNextWindowPos(ToImGui(area.Min), ImGuiCond_Once);
    // Cut to what is left of the screen: 500 wide from x 900 on a 1280 screen becomes 380. Once
    // means that the user's later moving and resizing stand.
    ImGui::SetNextWindowSize(ToImGui(glm::min(area.Size(), App::ScreenSize() - area.Min)), ImGuiCond_Once);
    // ImGui wants End after each Begin, even one that returned false for a collapsed window; a
    // destructor also covers a body that throws.
    struct Closer {
        ~Closer() { ImGui::End(); }
    } closer;
    if (ImGui::Begin(fmt::format("{}##window", title).c_str())) body();
}

void DevPanel::Label(std::string_view text) {
    session->BeginFrame();
    ImGui::TextUnformatted(std::string(text).c_str());
}

void DevPanel::Separator(std::string_view heading) {
    session->BeginFrame();
    ImGui::Separator();
    // Passed through %s so that a percent sign in the heading is not read as a format.
    if (!heading.empty()) ImGui::TextColored({1, 0.8f, 0.3f, 1}, "%s", std::string(heading).c_str());
}

void DevPanel::SameRow(float x) {
    session->BeginFrame();
    ImGui::SameLine(x);
}

bool DevPanel::Button(std::string_view label) {
    session->BeginFrame();
    return NotePressable(label, ImGui::Button(NextId(label).c_str()));
}

bool DevPanel::Toggle(std::string_view label, bool& value) {
    session->BeginFrame();
    LeadWith(label);
    // The id has no visible text, as LeadWith has drawn the label already.
    return NotePressable(label, ImGui::Checkbox(NextId().c_str(), &value));
}

bool DevPanel::Slider(std::string_view label, float& value, float min, float max) {
    session->BeginFrame();
    LeadWith(label);
    return ImGui::SliderFloat(NextId().c_str(), &value, min, max);
}

bool DevPanel::TextField(std::string_view label, std::string& text, float width) {
    session->BeginFrame();
    LeadWith(label, width);
    return ImGui::InputText(NextId().c_str(), &text);
}

void DevPanel::Box(Rect area, Color color) {
    session->BeginFrame();
    ImGui::GetBackgroundDrawList()->AddRectFilled(ToImGui(area.Min), ToImGui(area.Max), ToImGui(color));
}

void DevPanel::Caption(Vec2 position, std::string_view text, float fontSize, Color color) {
    session->BeginFrame();
    ImGui::GetBackgroundDrawList()->AddText(nullptr, fontSize, ToImGui(position), ToImGui(color),
                                            std::string(text).c_str());
}

void DevPanel::Picture(Rect area, TexturePtr picture, float shown) {
    if (!picture) return;
    session->BeginFrame();
    // The width and the texture's u are cut alike, so the picture is cropped, not squeezed: at
    // 0.25, a 200 wide area shows the left quarter in 50.
    area.Max.x = Lerp(area.Min.x, area.Max.x, shown);
    ImGui::GetBackgroundDrawList()->AddImage(const_cast<Texture*>(picture.get()), ToImGui(area.Min), ToImGui(area.Max),
                                             {0, 1}, {Clamp01(shown), 0});
    // The draw list holds only a raw pointer, so this reference must last until the picture is
    // drawn. It is moved last, after its pointer has been read.
    session->Pictures.push_back(std::move(picture));
}

bool DevPanel::Shows(std::string_view label) {
    return session.IfMade() && session->Pressables.contains(label);
}

void DevPanel::Tap(std::string_view label) {
    // Throws std::out_of_range if no visible widget has that label; Shows tells beforehand. The
    // press itself begins with the next ImGui frame.
    session->TapPosition = session->Pressables.at(std::string(label));
    session->TapFramesLeft = 2;
}

bool DevPanel::IsShowing() {
    return session.IfMade() && session->ShowsWindow;
}
bool DevPanel::HasMouse() {
    return IsShowing() && ImGui::GetIO().WantCaptureMouse;
}

void DevPanel::RunFrame() {
    if (session.IfMade()) {
        // Cleared before the phase rather than after it, so that between frames the queries and
        // Tap still see the latest widgets.
        session->ShowsWindow = false;
        session->Pressables.clear();
    }
    World::Get().RunPhase(Callback::DeveloperPanel);
    if (!session.IfMade()) return;
    // Resetting the flag lets the next widget open a new frame. If nobody drew, there is no
    // picture, and Render is skipped because no NewFrame preceded it.
    session->HasPicture = std::exchange(session->InFrame, false);
    if (session->HasPicture) ImGui::Render();
}

void OverlayMesh::AddDevPanels() {
    if (!session.IfMade() || !session->HasPicture) return;
    const float height = App::ScreenSize().y;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* window : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : window->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            const auto* picture = static_cast<const Texture*>(command.TextureId);
            // Flipping y also swaps the edges: with a height of 1080, a clip from 100 to 300
            // becomes 780 to 980. A command without a texture of its own uses the letters.
            Use({{{clip.x, height - clip.w}, {clip.z, height - clip.y}}}, picture ? picture : &*session->Letters);
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                // Indices count from the command's own vertex offset, so both offsets are needed.
                // Vertices are written out one per index, three to a triangle.
                const ImDrawVert& v = window->VtxBuffer[command.VtxOffset + window->IdxBuffer[command.IdxOffset + i]];
                const Vec4 wellInside(0, 0, 2, 2), sharpAndSolid(0, 1, 4, Picture);
                Vertices.push_back({{v.pos.x, height - v.pos.y},
                                    {v.uv.x, v.uv.y},
                                    std::bit_cast<Rgba>(v.col),
                                    wellInside,
                                    sharpAndSolid});
            }
        }
    }
}

}  // namespace engine
