// A family is a function that saves a few related pictures or sounds. It registers itself, so no list names it.
#pragma once

#include <string>

namespace art {
bool addFamily(const char* name, void (*make)());
// Runs the families in the order of their names. A failure throws, naming the family.
void makeFamilies();

void setOutputFolder(const std::string& folder);
// Where a resource is written; makes its folder. Throws for a name that was already written.
std::string claimOutput(const std::string& name);
} // namespace art

// ASSET_FAMILY(Name) { ... } defines a family. Its body sees namespace art.
#define ASSET_FAMILY(name)                                                                                             \
    namespace art {                                                                                                    \
    static void make##name();                                                                                          \
    }                                                                                                                  \
    [[maybe_unused]] static const bool registered##name = art::addFamily(#name, art::make##name);                      \
    void art::make##name()
