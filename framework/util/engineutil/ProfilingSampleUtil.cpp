/*
 * Passes named begin and end markers to one process-wide sink, which SetMarkerSink replaces as a
 * whole. Samplers and RunSampled both arrive at BeginMarker and EndMarker, where an empty callback
 * is skipped.
 */
#include "framework/util/engineutil/ProfilingSampleUtil.h"

namespace ZendricCore {

namespace {

ProfilerMarkerSink& Sink() {
    static ProfilerMarkerSink sink;
    return sink;
}

}  // namespace

void ProfilerSampler::Begin() const {
    ProfilingSampleUtil::BeginMarker(name_);
}
void ProfilerSampler::End() const {
    ProfilingSampleUtil::EndMarker(name_);
}

void ProfilingSampleUtil::SetMarkerSink(ProfilerMarkerSink sink) {
    Sink() = std::move(sink);
}

std::unique_ptr<ProfilerSampler> ProfilingSampleUtil::CreateSampler(std::string_view name,
                                                                    const void* /*context*/) {
    // Callers must expect null. The switch is read only here, so samplers that already exist keep
    // marking.
    if (!IsSamplerEnabled) return nullptr;
    return std::make_unique<ProfilerSampler>(std::string(name));
}

void ProfilingSampleUtil::BeginMarker(std::string_view name) {
    if (Sink().begin) Sink().begin(name);
}

void ProfilingSampleUtil::EndMarker(std::string_view name) {
    if (Sink().end) Sink().end(name);
}

}  // namespace ZendricCore
