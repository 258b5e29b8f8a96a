#pragma once

#include <gmock/gmock.h>

#include <mutex>
#include <string>
#include <vector>

// The ground of every fixture: an empty writable folder, a held clock, a seeded random generator and a recorded log.
class Sandbox : public testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

    // A missing picture, text or font style fails the test that met it, unless the test is about the fallback.
    void allowMissingAssets() { m_AllowsMissing = true; }

    // Every line so far, each ending in "\n".
    std::string log() const;

    // Writes a file into the writable folder and gives its full path.
    static std::string writeFile(const std::string& name, std::string_view bytes);

private:
    mutable std::mutex m_Mutex;
    std::string m_Log;
    std::string m_Folder;
    bool m_AllowsMissing = false;
};
