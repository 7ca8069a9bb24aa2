#pragma once
// The C++ side of the UI package source: the binding classes, the package
// binders and the registrar.
//
// Per package with a binder, "game/ui/bindings/<Package>.h" and ".cpp": one
// class per bound component in namespace ProjectApp::<Package>, deriving from
// the toolkit class of its base and ZendricCore::UIBinding, with its URL, its
// CreateInstance, its construct hook and its members in binding order
// (controllers, children, transitions, each in ascending index), and
// namespace ProjectApp::<Package>Binder with BindAll. A nested component's
// class comes before the classes that hold it. Then "EmptyBinder.h/.cpp" and
// "UIPackageRegister.h/.cpp" (BindAllPackages in the source's order,
// AddCommonPackages, RegisterPackages, the binder list). Generated headers
// include only engine and framework headers; one header per package rather
// than one per class, as a package's classes are made and read together.
//
// Expects a source that parsed without errors.

#include <string_view>

#include "tools/ui-bindgen/GeneratedFiles.h"
#include "tools/ui-bindgen/UIPackageSource.h"

namespace ProjectTools::UIBindgen::BindingCodeGenerator {

// `sourceName` is named in the files' banner as the file to edit instead.
GeneratedFiles::FileSet Generate(const UIPackageSource& source, std::string_view sourceName);

}  // namespace ProjectTools::UIBindgen::BindingCodeGenerator
