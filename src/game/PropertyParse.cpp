// The property window's value parsing, by the chosen field's kind.
#include "game/PropertyParse.h"

#include <cmath>
#include <sstream>

#include "simulation/Simulation.h"

namespace
{
const char *const InvalidValue = "Invalid value provided";

// One number from the start of the text, leading blanks skipped; false when none can be read.
template<class T>
bool ReadNumber(const std::string &text, bool hexadecimal, T &value)
{
	std::istringstream in(text);
	if (hexadecimal)
		in >> std::hex;
	in >> value;
	return !in.fail();
}

// The digits of "0x1F" or "#1F"; false for any other text.
bool HexDigits(const std::string &text, std::string &digits)
{
	if (text.size() > 2 && text.compare(0, 2, "0x") == 0)
	{
		digits = text.substr(2);
		return true;
	}
	if (text.size() > 1 && text[0] == '#')
	{
		digits = text.substr(1);
		return true;
	}
	return false;
}

PropertyParseResult Refused(const char *message)
{
	PropertyParseResult result;
	result.error = message;
	return result;
}
}

PropertyParseResult ParsePropertyText(Simulation *sim, const StructProperty &property, const std::string &text)
{
	PropertyParseResult result;
	std::string digits;
	switch (property.Type)
	{
	case StructProperty::ParticleType:
	case StructProperty::Integer:
	{
		int value = 0;
		bool read;
		if (HexDigits(text, digits))
			read = ReadNumber(digits, true, value);
		else if (property.Type == StructProperty::ParticleType && sim && (value = sim->GetParticleType(text)) != -1)
			read = true;
		else
			read = ReadNumber(text, false, value);
		if (!read)
			return Refused(InvalidValue);
		if (property.Name == "type" &&
			(value < 0 || value >= ElementSlots || !sim || !sim->elements[value].Enabled))
			return Refused("Invalid particle type");
		result.value.Integer = value;
		break;
	}
	case StructProperty::UInteger:
	{
		unsigned value = 0;
		bool read = HexDigits(text, digits) ? ReadNumber(digits, true, value) : ReadNumber(text, false, value);
		if (!read)
			return Refused(InvalidValue);
		result.value.UInteger = value;
		break;
	}
	case StructProperty::Float:
	{
		float value = 0.0f;
		if (!ReadNumber(text, false, value))
			return Refused(InvalidValue);
		if (property.Name == "temp" && text.back() == 'C')
			value = (float)(value + 273.15);
		else if (property.Name == "temp" && text.back() == 'F')
			value = (value - 32.0f) * 5.0f / 9.0f + 273.15f;
		if (!std::isfinite(value))
			return Refused(InvalidValue);
		// A particle placed off the field would be lost at once, or read outside the maps.
		// A position rounds to its pixel.
		float pixel = value + 0.5f;
		if ((property.Name == "x" && !(pixel >= 0.0f && pixel < FieldWidth)) ||
			(property.Name == "y" && !(pixel >= 0.0f && pixel < FieldHeight)))
			return Refused(InvalidValue);
		result.value.Float = value;
		break;
	}
	default:
		return Refused("Invalid property");
	}
	result.ok = true;
	return result;
}
