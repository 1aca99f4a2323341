// The packer's steps, one for each kind of source. docs/content.md says what each makes.
#pragma once

#include "pack/job.h"

namespace ringlight::pack {

void packBuiltin(Job& job);
void packArt(Job& job);
void packWardrobe(Job& job);
void packFigures(Job& job);
void packTemplates(Job& job);
void packTexts(Job& job);
void packSound(Job& job);

/// What the steps above and the built-in bundle share: all sources of a kind below `folder` go into `bundle`.
void addSheets(Job& job, const Path& folder, BundleWriter& bundle);
void addTemplates(const Path& folder, BundleWriter& bundle);
void addJson(const Path& folder, BundleWriter& bundle);

}  // namespace ringlight::pack
