#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>
#include <string>

namespace desktop {

// Writes the JSON object that answers a command, member by member.
class Answer {
public:
    enum Status { Ok = 0, Relogin = 100, Refused = 200, Failed = 400, Error = 500 };
    using Members = std::function<void()>;

    Answer() { m_Writer.StartObject(); }

    void add(const std::string& key, int value);
    void add(const std::string& key, const std::string& value);

    // For the members that the client reads only from a text.
    void addAsText(const std::string& key, int value) { add(key, std::to_string(value)); }

    void addObject(const char* key, const Members& members);

    // `elements` calls addElement once for each.
    void addArray(const char* key, const Members& elements);
    void addElement(const Members& members);

    std::string finish(Status status);

private:
    rapidjson::StringBuffer m_Text;
    rapidjson::Writer<rapidjson::StringBuffer> m_Writer{m_Text};
};

} // namespace desktop
