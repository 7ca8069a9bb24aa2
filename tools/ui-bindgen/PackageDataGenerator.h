#pragma once
// The package data side of the UI package source: "UI/<Package>.json" per
// package, in the format of docs/ui-packages.md.
//
// Every component and item of a package becomes an item; a component's
// children stand at their indices (kind, name, size, text or title), nested
// bindings as children made from the nested component's item, and every index
// the source does not list holds a neutral graph child named "n<index>", so
// that the indices of the listed children are what the bindings expect.
// Controllers carry their pages and selected page; transitions their name,
// their labels at their times and an end item at their duration.
//
// Expects a source that parsed without errors.

#include "tools/ui-bindgen/GeneratedFiles.h"
#include "tools/ui-bindgen/UIPackageSource.h"

namespace ProjectTools::UIBindgen::PackageDataGenerator {

GeneratedFiles::FileSet Generate(const UIPackageSource& source);

}  // namespace ProjectTools::UIBindgen::PackageDataGenerator
