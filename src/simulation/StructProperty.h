// Named, typed access to the fields of a plain record, for the property tool and the console.
#pragma once

#include <cstdint>
#include <string>

struct StructProperty
{
	enum PropertyType
	{
		ParticleType = 0,  // an element id (type, life and ctype are listed with this kind)
		Colour = 1,
		Integer = 2,
		UInteger = 3,
		Float = 4,
		String = 5,
		UChar = 7,
		Removed = 8,
	};

	std::string Name;
	PropertyType Type;
	intptr_t Offset;  // byte position of the field inside the record

	StructProperty(std::string name, PropertyType type, intptr_t offset) :
		Name(std::move(name)), Type(type), Offset(offset)
	{
	}
};

// A property value as the tools pass it; the kind beside it says which member is meant.
union PropertyValue
{
	int Integer;
	unsigned int UInteger;
	float Float;
};
