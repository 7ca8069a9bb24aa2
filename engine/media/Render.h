#pragma once
// Headless stand-ins of the renderer pieces the client touches: colours,
// animation curves, material property blocks, mesh renderers and particle
// systems. Nothing is drawn; the values are kept so that code and tests can
// read what was set.

#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Host.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// A curve of keys (time, value, in and out tangents) evaluated with cubic Hermite segments.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };
    Curve() = default;
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}
    // Two keys (0, 0) and (1, 1) with flat tangents: an ease from 0 to 1.
    static Curve EaseInOut() { return Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

    float Evaluate(float t) const {
        if (keys_.empty()) return 0;
        if (t <= keys_.front().time) return keys_.front().value;
        if (t >= keys_.back().time) return keys_.back().value;
        for (size_t i = 0; i + 1 < keys_.size(); ++i) {
            const Key& a = keys_[i];
            const Key& b = keys_[i + 1];
            if (t > b.time) continue;
            const float dt = b.time - a.time;
            if (dt <= 0) return b.value;
            const float s = (t - a.time) / dt;
            const float s2 = s * s, s3 = s2 * s;
            return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * dt + (-2 * s3 + 3 * s2) * b.value +
                   (s3 - s2) * b.inTangent * dt;
        }
        return keys_.back().value;
    }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

// Shader property ids from names (any stable numbering).
struct ShaderProperty {
    static int ToId(const std::string& name) {
        static std::unordered_map<std::string, int> ids;
        auto it = ids.find(name);
        if (it != ids.end()) return it->second;
        const int id = static_cast<int>(ids.size()) + 1;
        ids.emplace(name, id);
        return id;
    }
};

class MaterialPropertyBlock {
public:
    void SetColor(int id, const Color& c) { colors_[id] = c; }
    void SetFloat(int id, float v) { floats_[id] = v; }
    Color GetColor(int id) const {
        auto it = colors_.find(id);
        return it == colors_.end() ? Color{} : it->second;
    }
    float GetFloat(int id) const {
        auto it = floats_.find(id);
        return it == floats_.end() ? 0.0f : it->second;
    }
    void Clear() {
        colors_.clear();
        floats_.clear();
    }
    bool empty() const { return colors_.empty() && floats_.empty(); }

private:
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, float> floats_;
};

class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    int lightmapIndex = -1;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

private:
    MaterialPropertyBlock block_;
};

// A particle system advances its simulation time by the frame's scaled delta
// while playing; Simulate advances it by a given time without restarting.
class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    static constexpr const char* TypeName = "ParticleSystem";
    bool isPlaying = true;
    // The colour new particles start with.
    Color startColor{1, 1, 1, 1};
    int32_t playCount = 0;  // how many times Play started the effect
    // Starts the effect again from its beginning.
    void Play() {
        isPlaying = true;
        time = 0;
        ++playCount;
    }
    float time = 0;  // simulated seconds
    void Stop() { isPlaying = false; }
    // Drops every live particle: the simulation starts again from empty.
    void Clear() { time = 0; }
    void Update() override {
        if (isPlaying && !externallyDriven) time += owner()->host().time().deltaTime;
    }
    // Advances by `seconds`, the object's child systems too when asked.
    void Simulate(float seconds, bool withChildren, bool restart) {
        if (restart) time = 0;
        time += seconds;
        if (!withChildren) return;
        for (ParticleSystem* child : owner()->GetComponentsInChildren<ParticleSystem>(true)) {
            if (child != this) {
                if (restart) child->time = 0;
                child->time += seconds;
            }
        }
    }
    // Set while another component steps this system itself (on unscaled time).
    bool externallyDriven = false;
};

}  // namespace engine
