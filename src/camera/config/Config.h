#pragma once

#include "camera/config/Param.h"
#include "core/util/OrderedMap.h"

namespace game {

/// For tables of defaults.
inline Param Range(float value, float min, float max) {
    return {RangeParam{value, min, max}};
}

/// The tuning of a camera mode or of the camera collision: for each configuration mode ("Default", "Aim", ...) a table
/// of named parameters. At a switch of mode the values blend over that mode's transition time.
///
/// A subclass builds its defaults in code; the document named after it then overrides them and may add modes.
class Config : public Component {
public:
    using Table = OrderedMap<std::string, Param>;
    using Name = std::string_view;

    static constexpr const char* DefaultMode = "Default";
    static constexpr float DefaultTransition = 0.25f;  ///< seconds

    OrderedMap<std::string, Table> Params;       ///< "Default" first; every mode has at least its keys
    OrderedMap<std::string, float> Transitions;  ///< seconds that a switch to each mode takes

    Event<const std::string&, const std::string&> TransitionStartCallback;  ///< the old mode, the new mode
    Event<const std::string&, float> TransitCallback;  ///< the new mode and the progress, while that is inside 0..1

    /// Names the document.
    virtual const char* ClassName() const = 0;
    /// Starts afresh from the code's defaults and the document, in "Default".
    void LoadDefault();

    /// False if there is no such mode or it is current already.
    bool SetCameraMode(Name mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    /// How far, 0 to 1, the time since the last switch would have taken a blend to that mode.
    float GetTransitionTime(Name mode) const;
    /// Moves the blend on by this frame's time.
    void Blend();

    /// Adds a copy of "Default". Throws if the name is taken.
    void AddMode(const std::string& cfgName);
    void DeleteMode(const std::string& cfgName);

    // The blended values. A missing key, or one of another kind, throws.

    float GetFloat(Name key) const { return std::get<RangeParam>(currParams.At(key).Value).value; }
    Vec3 GetVector3(Name key) const { return std::get<Vec3>(currParams.At(key).Value); }
    Vec2 GetVector2(Name key) const { return std::get<Vec2>(currParams.At(key).Value); }
    bool IsFloat(Name key) const { return currParams.Contains(key); }
    bool IsVector3(Name key) const { return currParams.Contains(key); }

    // A mode's own values. What it lacks reads as false, -1, zero or an empty text.

    bool GetBool(Name mode, Name key) const;
    float GetFloat(Name mode, Name key) const;
    float GetFloatMin(Name mode, Name key) const;
    float GetFloatMax(Name mode, Name key) const;
    Vec3 GetVector3(Name mode, Name key) const;
    Vec2 GetVector2(Name mode, Name key) const;
    std::string GetString(Name mode, Name key) const;
    /// The selected option.
    std::string GetSelection(Name mode, Name key) const;

    // The same of the current mode.

    bool GetBool(Name key) const { return GetBool(currentMode, key); }
    float GetFloatMin(Name key) const { return GetFloatMin(currentMode, key); }
    float GetFloatMax(Name key) const { return GetFloatMax(currentMode, key); }
    std::string GetString(Name key) const { return GetString(currentMode, key); }
    std::string GetSelection(Name key) const { return GetSelection(currentMode, key); }
    /// Throws for a missing key.
    Vec3 GetVector3Direct(Name key) const { return std::get<Vec3>(Params.At(currentMode).At(key).Value); }
    bool IsBool(Name key) const { return Params.At(currentMode).Contains(key); }

    // Writes to a mode's own values; the blend carries them into the camera. What the mode lacks is not added.

    void SetBool(Name mode, Name key, bool value);
    void SetFloat(Name mode, Name key, float value);
    void SetVector3(Name mode, Name key, Vec3 value);
    void SetVector2(Name mode, Name key, Vec2 value);
    void SetString(Name mode, Name key, std::string value);
    void SetSelection(Name mode, Name key, int index);
    /// An unknown option changes nothing.
    void SetSelection(Name mode, Name key, Name option);

    // Documents

    /// The folder, among the player's files, whose documents replace the shipped ones.
    static std::filesystem::path ResourceDir();
    std::filesystem::path DefaultConfigPath() const;
    /// Merges the file in, or the shipped document if that is missing or empty. Whatever is wrong with the document is
    /// logged and left out.
    void Deserialize(const std::filesystem::path& file);
    /// Leaves the file as it is if the text cannot be made.
    void Serialize(const std::filesystem::path& file) const;
    /// Writes the document to "<class name>.txt" among the player's files.
    void SaveTheFile() const;

    /// The rows of the live editor, for a developer panel.
    void GUIWindow();

protected:
    /// Fills `Params`.
    virtual void BuildDefaults() = 0;
    /// Throws, saying why, for a document's value that the readers of this class could not work with.
    virtual void CheckParam(Name, const Param&) const {}
    /// Adds one mode with a copy of the table for each name.
    void AddModes(std::initializer_list<const char*> modes, const Table& table);

private:
    void OnCreate() override { LoadDefault(); }
    /// The current camera mode blends its configuration too, so these blends take half their stated time.
    void OnFrame() override { Blend(); }

    /// Null if the mode lacks the key or holds another kind under it.
    template <class T>
    const T* Own(Name mode, Name key) const;
    template <class T>
    T* Own(Name mode, Name key);

    std::string ReadDocument(const std::filesystem::path& file) const;
    void MergeEntry(const std::string& member, const std::string& key, const Boxed& value);
    /// Gives every mode a transition time and the keys of "Default".
    void CompleteModes();
    void DrawTransitions();

    bool showTransitions = false;
    std::string currentMode = DefaultMode;
    float transitionTime = 0;  ///< seconds since the last switch
    Table currParams;
    Table oldParams;  ///< the blended values at the last switch
};

/// A configuration with a live editor: with `--developer` F2 opens it, and S then saves the document. Only its
/// camera mode blends it, so its blends take their stated time.
class EditableConfig : public Config {
public:
    bool view = false;  ///< the editor is open

private:
    void OnFrame() override;
    void OnDeveloperPanel() override;
};

}  // namespace game
