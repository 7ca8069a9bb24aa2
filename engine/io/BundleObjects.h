#pragma once
// The engine's keep of assets loaded from bundles, for the built-in resources'
// listing and unloading of loaded objects (Resources::FindAllObjects,
// UnloadAsset, UnloadUnusedAssets). It holds the assets of every open bundle
// and those of bundles unloaded without their objects.

#include <vector>

#include "engine/io/Asset.h"

namespace engine::bundle_objects {

// Every kept asset.
std::vector<AssetPtr> All();
// Forgets the asset wherever it is kept; a later load from its bundle makes it anew.
void Drop(const Asset& asset);
// Forgets the assets of unloaded bundles that nobody else holds.
void DropUnheld();

}  // namespace engine::bundle_objects
