/*
 * Builds a figure in two steps: one set of bones under the model, then one or more skinned meshes
 * that follow them. The bones must come first, because each skin copies the figure's bone list.
 * Meshes are sewn by `Tailor` and kept by look and part list, so figures with equal looks share
 * them.
 */
#include "content/figures/Figure.h"

#include "content/figures/kit/Tailor.h"

namespace game::content {
namespace {

struct PartRow {
    const char* Name;
    void (Tailor::*Model)();
};

// In the order of `BodyPart`.
constexpr PartRow Parts[BodyPartCount] = {
    {"Head", &Tailor::Head},
    {"Face", &Tailor::Face},
    {"Body", &Tailor::Body},
    {"Arms", &Tailor::Arms},
    {"Forearms", &Tailor::Forearms},
    {"Hands", &Tailor::Hands},
    {"Thighs", &Tailor::Thighs},
    {"Shins", &Tailor::Shins},
    {"Foots", &Tailor::Feet},
    {"ExternalBody", &Tailor::OuterBody},
    {"ExternalFoots", &Tailor::OuterFeet},
};

// The order of `Parts` counts in the key: {Head, Face} and {Face, Head} make two entries.
struct MadeMesh {
    Look Of;
    std::vector<BodyPart> Parts;
    MeshPtr Mesh;
};
PerRun<std::vector<MadeMesh>> madeMeshes;

Figure AddBones(SceneObject& model, const Look& look) {
    Figure figure{Skeleton::Add(model)};
    figure.Bones.Metarig->SetLocalScale(Vec3(look.Build.Height));
    figure.RightGrip = Skeleton::AddGrip(figure.Bones, HumanBone::RightHand, "WeaponsPlaceholder");
    figure.LeftGrip = Skeleton::AddGrip(figure.Bones, HumanBone::LeftHand, "LeftWeaponsPlaceholder");
    figure.Hook = Skeleton::AddGrip(figure.Bones, HumanBone::RightHand, "HookPlaceholder");
    return figure;
}

void AddSkin(SceneObject& model, Figure& figure, std::string name, MeshPtr mesh) {
    auto& skin = model.AddChild(std::move(name)).Add<SkinnedRenderer>();
    skin.Mesh = std::move(mesh);
    skin.Bones.assign(figure.Bones.All.begin(), figure.Bones.All.end());
    // Undoing a rest pose is only a shift here: a bone resting at height 1 takes a vertex at 1.2
    // to 0.2. Poses go in bone order, to pair with `Bones` by index.
    for (int bone = 0; bone < HumanBoneCount; ++bone) {
        skin.InverseBindPoses.push_back(ComposeMatrix(-Skeleton::Rest(static_cast<HumanBone>(bone))));
    }
    figure.Renderers.push_back(skin);
}

}  // namespace

MeshPtr PartsMesh(const Look& look, const std::vector<BodyPart>& parts) {
    for (const MadeMesh& made : *madeMeshes) {
        if (made.Of == look && made.Parts == parts) return made.Mesh;
    }
    MeshBuilder builder;
    Tailor tailor(builder, look);
    for (BodyPart part : parts) (tailor.*Parts[static_cast<int>(part)].Model)();
    // Null is stored too, so an empty part is not tailored again at each request.
    return madeMeshes->emplace_back(look, parts, builder.IsEmpty() ? nullptr : builder.Build()).Mesh;
}

MeshPtr WholeMesh(const Look& look) {
    std::vector<BodyPart> all;
    for (int part = 0; part < BodyPartCount; ++part) all.push_back(static_cast<BodyPart>(part));
    return PartsMesh(look, all);
}

Figure AddFigure(SceneObject& model, const Look& look) {
    Figure figure = AddBones(model, look);
    AddSkin(model, figure, "Skin", WholeMesh(look));
    return figure;
}

Figure AddDressableFigure(SceneObject& model, const Look& look) {
    Figure figure = AddBones(model, look);
    // An empty part still gets a renderer, with a null mesh, so `Renderers[i]` stays `BodyPart` i.
    for (int part = 0; part < BodyPartCount; ++part) {
        AddSkin(model, figure, Parts[part].Name, PartsMesh(look, {static_cast<BodyPart>(part)}));
    }
    return figure;
}

}  // namespace game::content
