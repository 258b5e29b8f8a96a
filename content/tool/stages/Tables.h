#pragma once

#include <string>

namespace content {

// Writes stage.json and landmark_stage.json: every stage's candidate differences and star scores, and the names of
// the landmarks.
void saveStageTables(const std::string& landmarksFile, const std::string& folder, unsigned threads);

} // namespace content
