/*
 * Teaches the component registry to build the camera-side components by name and to fill their
 * tuning fields from scene content. Each name is tested on its own, so a partly filled registry
 * gets just the entries it lacks.
 */
#include "game/ui/CameraComponents.h"

#include "engine/io/ComponentRegistry.h"
#include "game/ui/CameraAdaptive.h"
#include "game/ui/CameraDynamicResolution.h"
#include "game/ui/OnDemandRendering.h"

namespace ProjectApp {

using engine::ComponentRegistry;
using engine::FieldReader;

void RegisterCameraComponents() {
    if (!ComponentRegistry::Has("CameraAdaptive")) {
        ComponentRegistry::Register<CameraAdaptive>("CameraAdaptive", [](CameraAdaptive& c, const FieldReader& f) {
            // The member's present value goes in as the fallback, so a field absent from the
            // content keeps the default from the class. Reading the fields adapts no camera; that
            // still takes a DoAdaptive call.
            c.isOrthographic = f.GetBool("isOrthographic", c.isOrthographic);
            c.orthographicSize = f.GetFloat("orthographicSize", c.orthographicSize);
        });
    }
    if (!ComponentRegistry::Has("CameraDynamicResolution")) {
        ComponentRegistry::Register<CameraDynamicResolution>(
            "CameraDynamicResolution", [](CameraDynamicResolution& c, const FieldReader& f) {
                c.maxResolutionWidthScale = f.GetFloat("maxResolutionWidthScale", c.maxResolutionWidthScale);
                c.maxResolutionHeightScale = f.GetFloat("maxResolutionHeightScale", c.maxResolutionHeightScale);
                c.minResolutionWidthScale = f.GetFloat("minResolutionWidthScale", c.minResolutionWidthScale);
                c.minResolutionHeightScale = f.GetFloat("minResolutionHeightScale", c.minResolutionHeightScale);
                c.scaleWidthIncrement = f.GetFloat("scaleWidthIncrement", c.scaleWidthIncrement);
                c.scaleHeightIncrement = f.GetFloat("scaleHeightIncrement", c.scaleHeightIncrement);
            });
    }
    // Registered without a field reader, so content can name this component but sets no fields on
    // it.
    if (!ComponentRegistry::Has("OnDemandRendering")) ComponentRegistry::Register<OnDemandRendering>("OnDemandRendering");
}

}  // namespace ProjectApp
