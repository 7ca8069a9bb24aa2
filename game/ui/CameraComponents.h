#pragma once
// Registers the camera-side components that scene content may carry
// ("CameraAdaptive", "CameraDynamicResolution", "OnDemandRendering"), with
// their tuning fields, so that object templates can name them. A name already
// registered is left as it is, so a restart of the managers registers nothing
// twice. Main thread only.

namespace ProjectApp {

void RegisterCameraComponents();

}  // namespace ProjectApp
