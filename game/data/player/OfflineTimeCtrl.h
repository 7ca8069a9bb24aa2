#pragma once
// Measures how long the player was away. When the application pauses or quits
// it stamps the server clock into the player record's `offline_timestamp`;
// when the application resumes, or the start-up has shown its first scene
// (CtrlMsg SceneShownLast), it announces the seconds since the stamp as
// CtrlMsg OfflineDuration (int64_t payload) and then clears the stamp, so the
// listeners still find it in the record. A resume during the announcement
// announces nothing; a pause during it stamps a new absence that is kept. The
// stamp is a field of the synced record, so a span begun in an earlier run is
// announced at the next start.
//
// Nothing happens before the player record is taken (PreferencesMgr ready):
// a pause or resume during the start-up's first steps changes nothing. A
// second pause before a resume overwrites the stamp with the later time; a
// resume with no stamp (0) announces nothing.
//
// Main thread only.

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class OfflineTimeCtrl : public ZendricCore::BaseCtrl {
public:
    OfflineTimeCtrl();

    // The controller while it is initialised, else null.
    static OfflineTimeCtrl* Instance() { return instance_; }

    // Stamps the server clock now into the record.
    void Stamp();
    // Announces the span since the stamp and clears it.
    void Resume();

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnStampMessage(const ZendricCore::Payload& payload);
    void OnResumeMessage(const ZendricCore::Payload& payload);

    static inline OfflineTimeCtrl* instance_ = nullptr;
    // Set while CtrlMsg OfflineDuration is dispatched.
    bool announcing_ = false;
    ZendricCore::Action<const ZendricCore::Payload&> stampListener_;
    ZendricCore::Action<const ZendricCore::Payload&> resumeListener_;
};

}  // namespace ProjectApp
