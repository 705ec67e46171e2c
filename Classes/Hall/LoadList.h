// What the loader takes in before the first screen shows.
#pragma once

#include <string>
#include <vector>

/// Base names: each is a ".png" with a ".plist" frame list.
std::vector<std::string> sheetsToLoad();
std::vector<std::string> picturesToLoad();
