// The console language's values and their conversions.
#include "screens/local/console/AnyType.h"

#include <climits>
#include <cmath>

// Converts the console's tagged values between kinds and throws InvalidConversionException, worded
// with TypeName, where a kind has no such form. The type tag decides which variant member is read,
// so the derived constructors set tag and payload together. Integers read from text and floats
// turned into integers both stop at the int limits.
std::string TypeName(ValueType type)
{
	switch (type)
	{
	case TypeNumber: return "Number";
	case TypeFloat: return "Float";
	case TypePoint: return "Point";
	case TypeString: return "String";
	case TypeNull: return "Null";
	case TypeFunction: return "Function";
	}
	return "Unknown";
}

InvalidConversionException::InvalidConversionException(ValueType from, ValueType to) :
	GeneralException("Invalid conversion from " + TypeName(from) + " to " + TypeName(to))
{
}

// Leaves text at the first character it did not use, so a caller can read on from there. A lone
// "-" is passed over, gives 0 and leaves read false.
int SaturatingDecimal(const char *&text, bool &read)
{
	while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
		text++;
	bool negative = false;
	if (*text == '-' || *text == '+')
		negative = *text++ == '-';
	read = false;
	// Growth stops above 2147483648, so the largest possible magnitude is 21474836489, well within
	// long long; further digits are still skipped.
	long long magnitude = 0;
	while (*text >= '0' && *text <= '9')
	{
		read = true;
		// Past the int range the value only needs to stay past it.
		if (magnitude <= (long long)INT_MAX + 1)
			magnitude = magnitude * 10 + (*text - '0');
		text++;
	}
	long long value = negative ? -magnitude : magnitude;
	if (value > INT_MAX)
		return INT_MAX;
	if (value < INT_MIN)
		return INT_MIN;
	return (int)value;
}

int FloatToInt(float value)
{
	// NaN fails both comparisons below and would reach the cast, which is undefined for NaN and
	// for values outside the int range.
	if (std::isnan(value))
		return 0;
	if (value >= 2147483648.0f)
		return INT_MAX;
	if (value <= -2147483648.0f)
		return INT_MIN;
	return (int)value;
}

AnyType::operator NumberType() const
{
	if (type == TypeNumber)
		return NumberType(std::get<int>(value));
	if (type == TypeFloat)
		return NumberType(FloatToInt(std::get<float>(value)));
	throw InvalidConversionException(type, TypeNumber);
}

AnyType::operator FloatType() const
{
	if (type == TypeNumber)
		return FloatType((float)std::get<int>(value));
	if (type == TypeFloat)
		return FloatType(std::get<float>(value));
	throw InvalidConversionException(type, TypeFloat);
}

AnyType::operator StringType() const
{
	switch (type)
	{
	case TypeNumber:
		return StringType(std::to_string(std::get<int>(value)));
	case TypePoint:
	{
		ui::Point point = std::get<ui::Point>(value);
		return StringType(std::to_string(point.X) + "," + std::to_string(point.Y));
	}
	case TypeString:
		return StringType(std::get<std::string>(value));
	default:
		// Floats, nulls and functions end here.
		throw InvalidConversionException(type, TypeString);
	}
}

AnyType::operator PointType() const
{
	if (type == TypePoint)
		return PointType(std::get<ui::Point>(value));
	if (type == TypeString)
	{
		// An integer, a comma and an integer; blanks may stand before each part.
		const char *text = std::get<std::string>(value).c_str();
		bool readX, readY;
		// "12 , 34" gives 12 and 34, and text after the second integer is ignored. A missing part
		// falls through to the throw.
		int x = SaturatingDecimal(text, readX);
		while (*text == ' ')
			text++;
		if (readX && *text == ',')
		{
			text++;
			int y = SaturatingDecimal(text, readY);
			if (readY)
				return PointType(x, y);
		}
	}
	throw InvalidConversionException(type, TypePoint);
}

NumberType::NumberType(int number) : AnyType(TypeNumber) { value = number; }
int NumberType::Value() const { return std::get<int>(value); }

FloatType::FloatType(float number) : AnyType(TypeFloat) { value = number; }
float FloatType::Value() const { return std::get<float>(value); }

StringType::StringType(std::string text) : AnyType(TypeString) { value = std::move(text); }
std::string StringType::Value() const { return std::get<std::string>(value); }

PointType::PointType(ui::Point point) : AnyType(TypePoint) { value = point; }
PointType::PointType(int x, int y) : PointType(ui::Point(x, y)) {}
ui::Point PointType::Value() const { return std::get<ui::Point>(value); }
