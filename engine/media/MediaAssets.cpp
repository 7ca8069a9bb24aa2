// The renderer's asset types and their registration with the asset files and
// the component registry.

#include "engine/io/AssetTypes.h"
#include "engine/io/Resources.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/Canvas.h"
#include "engine/media/CanvasGroup.h"
#include "engine/media/Font.h"
#include "engine/media/Material.h"
#include "engine/media/Render.h"
#include "engine/media/RendererLook.h"
#include "engine/media/Shader.h"
#include "engine/media/Sprite.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/Text.h"
#include "engine/media/Texture.h"
#include "engine/media/VideoClip.h"

namespace engine {

// These destructors are defined out of line, so a program that creates or destroys one of these
// assets has to link this object file, and that brings the static registration further down with
// it.
Texture::~Texture() = default;
Material::~Material() = default;
Font::~Font() = default;
VideoClip::~VideoClip() = default;
AnimatorController::~AnimatorController() = default;
Sprite::~Sprite() = default;
Shader::~Shader() = default;

namespace {

// Shared by the SpriteRenderer registration and Sprite::FromTemplate, so both read a sprite from
// the same two fields. Each call makes a new Sprite, so equal fields still give distinct pointers.
std::shared_ptr<const Sprite> SpriteOfFields(const FieldReader& fields, const std::string& fallbackName) {
    return std::make_shared<const Sprite>(fields.GetString("sprite", fallbackName),
                                          fields.GetString("texture"));
}

// Counts the calls to WarmupAllShaders. It is a plain int without a lock, so its users must stay
// on one thread.
int& Warmups() {
    static int count = 0;
    return count;
}

// Asset factories build a new immutable object from a name and its fields; component readers fill
// in a component that already exists. The result is always true and only serves to initialise the
// constant below.
bool RegisterMediaTypes() {
    AssetTypes::Register(Texture::TypeName, [](std::string name, const FieldReader& f) -> AssetPtr {
        return std::make_shared<const Texture>(std::move(name), f.GetInt("width"), f.GetInt("height"));
    });
    AssetTypes::Register(Material::TypeName, [](std::string name, const FieldReader& f) -> AssetPtr {
        return std::make_shared<const Material>(std::move(name), f.GetString("shader"));
    });
    AssetTypes::Register(Shader::TypeName, [](std::string name, const FieldReader&) -> AssetPtr {
        return std::make_shared<const Shader>(std::move(name));
    });
    AssetTypes::Register(Font::TypeName, [](std::string name, const FieldReader&) -> AssetPtr {
        return std::make_shared<const Font>(std::move(name));
    });
    AssetTypes::Register(VideoClip::TypeName, [](std::string name, const FieldReader& f) -> AssetPtr {
        return std::make_shared<const VideoClip>(std::move(name), f.GetFloat("length"));
    });
    AssetTypes::Register(AnimatorController::TypeName, [](std::string name, const FieldReader&) -> AssetPtr {
        return std::make_shared<const AnimatorController>(std::move(name));
    });
    AssetTypes::Register(Sprite::TypeName, [](std::string name, const FieldReader& f) -> AssetPtr {
        return std::make_shared<const Sprite>(std::move(name), f.GetString("texture"));
    });
    ComponentRegistry::Register<SpriteRenderer>(SpriteRenderer::TypeName,
                                                [](SpriteRenderer& r, const FieldReader& f) {
                                                    // Without a "sprite" field the renderer keeps the
                                                    // sprite it has, even if "texture" is given, so the
                                                    // empty fallback name goes unused here.
                                                    if (f.Has("sprite")) r.sprite = SpriteOfFields(f, {});
                                                });
    ComponentRegistry::Register<Text>(Text::TypeName, [](Text& t, const FieldReader& f) {
        t.text = f.GetString("text");
        t.rich = f.GetBool("rich");
    });
    ComponentRegistry::Register<CanvasGroup>(CanvasGroup::TypeName, [](CanvasGroup& g, const FieldReader& f) {
        // These defaults repeat the member initialisers of CanvasGroup, so a template that leaves
        // a field out matches a group made in code. Change both together.
        g.alpha = f.GetFloat("alpha", 1);
        g.interactable = f.GetBool("interactable", true);
        g.blocksRaycasts = f.GetBool("blocksRaycasts", true);
    });
    ComponentRegistry::Register<Canvas>(Canvas::TypeName);
    // A template's effect plays from the start unless it says it waits for its Play.
    ComponentRegistry::Register<ParticleSystem>(ParticleSystem::TypeName, [](ParticleSystem& p, const FieldReader& f) {
        // Sets the flag without calling Play, so playCount stays 0 for an effect that starts by
        // itself.
        p.isPlaying = f.GetBool("playOnAwake", true);
    });
    ComponentRegistry::Register<RendererLook>(RendererLook::TypeName,
                                              [](RendererLook& look, const FieldReader& f) {
                                                  look.sortingOrder = f.GetInt("sortingOrder", 0);
                                                  look.alpha = f.GetFloat("alpha", 1);
                                              });
    return true;
}

// Runs the registration during static initialisation, before main, so no caller has to ask for it.
// Nothing reads the value.
[[maybe_unused]] const bool mediaTypesRegistered = RegisterMediaTypes();

}  // namespace

// Looks at the template's root object only, and answers null when that has no SpriteRenderer.
// Unlike the component reader, it makes a sprite even without a "sprite" field, passing the
// template's name as the fallback.
std::shared_ptr<const Sprite> Sprite::FromTemplate(const ObjectTemplate& prefab) {
    const FieldReader* fields = prefab.RootComponentFields(SpriteRenderer::TypeName);
    return fields ? SpriteOfFields(*fields, prefab.name()) : nullptr;
}

// Marks the shaders found among the assets at this moment; one that turns up later stays unmarked
// until the next call. The count goes up even when no shader is found.
void Shader::WarmupAllShaders() {
    ++Warmups();
    for (const AssetPtr& asset : Resources::FindAllObjects()) {
        if (auto* shader = dynamic_cast<const Shader*>(asset.get())) shader->warmedUp_ = true;
    }
}

// Counts calls, not shaders: two calls with five shaders present give 2.
int Shader::warmupCount() {
    return Warmups();
}

}  // namespace engine
