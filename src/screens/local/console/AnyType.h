// The console language's values: six kinds (number, float, point, string, null, function), the
// conversions between them and the two exceptions the interpreter reports its errors with.
// Only the console interpreter uses them; no exception of this file leaves it.
#pragma once

#include <string>
#include <variant>

#include "ui/Point.h"

enum ValueType
{
	TypeNumber = 0,
	TypeFloat = 1,
	TypePoint = 2,
	TypeString = 3,
	TypeNull = 4,
	TypeFunction = 5,
};

// The kind's name as error messages spell it; "Unknown" for a value outside the six.
std::string TypeName(ValueType type);

// An error of a console command; its message becomes the line's result text.
class GeneralException
{
protected:
	std::string message;

public:
	explicit GeneralException(std::string message) : message(std::move(message)) {}
	std::string GetExceptionMessage() const { return message; }
};

class InvalidConversionException : public GeneralException
{
public:
	InvalidConversionException(ValueType from, ValueType to);
};

class NumberType;
class FloatType;
class StringType;
class PointType;

// A value of the language. The payload is held by value, so copies and moves are plain.
class AnyType
{
protected:
	ValueType type;
	std::variant<std::monostate, int, float, ui::Point, std::string> value;

public:
	AnyType(ValueType type = TypeNull) : type(type) {}
	ValueType GetType() const { return type; }

	// Each throws InvalidConversionException when this kind has no such form.
	operator NumberType() const;
	operator FloatType() const;
	operator StringType() const;
	operator PointType() const;
};

class NumberType : public AnyType
{
public:
	explicit NumberType(int number);
	int Value() const;
};

class FloatType : public AnyType
{
public:
	explicit FloatType(float number);
	float Value() const;
};

class StringType : public AnyType
{
public:
	explicit StringType(std::string text);
	std::string Value() const;
};

class PointType : public AnyType
{
public:
	explicit PointType(ui::Point point);
	PointType(int x, int y);
	ui::Point Value() const;
};

// A decimal integer as C's atoi reads it (blanks, an optional sign, digits up to the first
// other character), but saturated to the int range instead of overflowing.
int SaturatingDecimal(const char *&text, bool &read);
// A float truncated toward zero and clamped to the int range; NaN gives 0.
int FloatToInt(float value);
