#pragma once
// The content folder: scenes are the files scenes/NAME.json, registered by
// NAME; catalogs and settings are files that scenes include.
#include <string>

namespace rl {

class World;

// Where content lives: $RIDGELINE_CONTENT, else an installed game's
// share/ridgeline/content, else the folder the build names.
std::string defaultContentRoot();
// Registers every scenes/*.json under its file name; returns how many.
int registerContentScenes(World& world, const std::string& contentRoot);
// Loads a record or list from a content file (catalogs); throws ContentError.
class ValueType;
void loadContentValue(const std::string& contentRoot, const std::string& relativePath, const ValueType& type, void* value);

} // namespace rl
