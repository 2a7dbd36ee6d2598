// Reading the text the player types into the property window as a value for one particle field.
// The property window calls it and shows the message of a refusal; the console may share it.
#pragma once

#include <string>

#include "simulation/StructProperty.h"

class Simulation;

struct PropertyParseResult
{
	bool ok = false;
	PropertyValue value{0};
	std::string error;  // the message shown when ok is false
};

// Integers take "0x" or "#" hexadecimal, element names (for element-valued fields) or decimal;
// unsigned fields the same hexadecimal forms or decimal; floats a decimal number, and the
// temperature also in Celsius ("25C") or Fahrenheit ("77F"). Each read takes one number from the
// start of the text and ignores what follows it. Refused: a type that names no enabled element,
// a value that is not finite, and a position off the field.
PropertyParseResult ParsePropertyText(Simulation *sim, const StructProperty &property, const std::string &text);
