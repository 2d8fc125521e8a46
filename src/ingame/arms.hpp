#pragma once

#include "engine/render/mesh_renderer.hpp"

namespace nw {

/// Dresses the player's arms in one of two materials.
class Grel_ArmsSelector : public Component {
public:
    List<Ref<MeshRenderer>> ArmsMesh;
    bool Normal = false;
    bool Bloody = false;
    Asset<Material> normalMaterial, bloodyMaterial;

    static void describe(Schema<Grel_ArmsSelector>& schema);

private:
    void on_start() override;
};

/// Draws the skinned meshes below its object only while the `Animation` on `Anims` plays.
class Grel_DisableDummyMesh : public Component {
public:
    Ref<Object> Anims;

    static void describe(Schema<Grel_DisableDummyMesh>& schema);

private:
    void on_update() override;
};

}  // namespace nw
