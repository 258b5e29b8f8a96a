/*
 * Writes JSON in one pass into a text buffer, where nothing can be taken back: callbacks fill
 * nested objects and arrays between their start and end, and finish closes the object that the
 * constructor opened, so it comes last and only once.
 */
#include "desktop/server/Answer.h"

namespace desktop {

void Answer::add(const std::string& key, int value)
{
    m_Writer.Key(key.c_str());
    m_Writer.Int(value);
}

void Answer::add(const std::string& key, const std::string& value)
{
    m_Writer.Key(key.c_str());
    m_Writer.String(value.c_str());
}

void Answer::addObject(const char* key, const Members& members)
{
    m_Writer.Key(key);
    addElement(members);
}

void Answer::addArray(const char* key, const Members& elements)
{
    m_Writer.Key(key);
    m_Writer.StartArray();
    elements();
    m_Writer.EndArray();
}

void Answer::addElement(const Members& members)
{
    m_Writer.StartObject();
    members();
    m_Writer.EndObject();
}

std::string Answer::finish(Status status)
{
    add("packet_status", status);
    m_Writer.EndObject();
    return m_Text.GetString();
}

} // namespace desktop
