// The console language: word kinds, evaluation, line running and colouring, and the commands.
#include "screens/local/console/VLSScript.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationConfig.h"

namespace
{

// The particle formats of the property table.
constexpr int FormatInt = 0;
constexpr int FormatFloat = 3;
// Properties of this format are changed through part_change_type, not by writing the field's
// bytes.
constexpr int FormatElement = 4;


// The soap bubble's ring and the soap link mark of the particles in it.
constexpr int BubbleRadius = 18;
// At 0.2 radians a step the last particle stands at 6.0 of the circle's 6.28, so the ring nearly
// closes without overlapping its start.
constexpr int BubbleParticles = 31;
constexpr int SoapLinked = 7;

bool InField(ui::Point p)
{
	return p.X >= 0 && p.X < FieldWidth && p.Y >= 0 && p.Y < FieldHeight;
}

bool IsElementId(int id)
{
	return id >= 0 && id < ElementSlots;
}

// Nothing left to test counts as a failure, which makes a bare "#" or "0x" a string and not a
// number.
bool AllOf(const std::string &word, size_t from, int (*test)(int))
{
	if (from >= word.size())
		return false;
	for (size_t i = from; i < word.size(); i++)
		if (!test((unsigned char)word[i]))
			return false;
	return true;
}

int HexDigit(char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

} // namespace

// Hooks may be left empty, as each is tested before its call. Without propertyOffset, set refuses
// each property; load, reset sparks and quit simply return 0 without theirs.
VLSScript::VLSScript(Simulation *sim, Hooks hooks) : sim(sim), hooks(std::move(hooks))
{
}

// Each single blank separates, so two in a row give an empty word between them, and an empty line
// gives one empty word. The result therefore holds at least one word.
VLSScript::Words VLSScript::SplitWords(const std::string &line)
{
	Words words;
	size_t start = 0;
	while (true)
	{
		size_t blank = line.find(' ', start);
		if (blank == std::string::npos)
		{
			words.push_back(line.substr(start));
			return words;
		}
		words.push_back(line.substr(start, blank - start));
		start = blank + 1;
	}
}

// testType and eval both search this table, so a row is enough to make a word a command, provided
// the array size here and in the class grows with it.
const VLSScript::CommandWord VLSScript::commands[8] = {
	{"set", &VLSScript::vlsS_set},       {"create", &VLSScript::vlsS_create},
	{"delete", &VLSScript::vlsS_delete}, {"kill", &VLSScript::vlsS_delete},
	{"load", &VLSScript::vlsS_load},     {"reset", &VLSScript::vlsS_reset},
	{"bubble", &VLSScript::vlsS_bubble}, {"quit", &VLSScript::vlsS_quit},
};

// Skips leading digits and a minus at the very start, then lets the first other character decide.
// "-12" and "0x1F" are numbers, "3.5" is a float, "10,20" is a point and "12abc" is a string.
ValueType VLSScript::testType(const std::string &word)
{
	for (const CommandWord &command : commands)
		if (word == command.word)
			return TypeFunction;
	size_t i = 0;
	while (i < word.size() && (std::isdigit((unsigned char)word[i]) || (word[i] == '-' && i == 0)))
		i++;
	if (i == word.size())
		return TypeNumber;
	char c = word[i];
	if (c == '#')
		return AllOf(word, i + 1, isxdigit) ? TypeNumber : TypeString;
	// "10,-5" is a string by this test, since a digit must follow the comma, yet handlers that
	// convert their argument to PointType still read it as 10 and -5.
	if (c == ',' && i + 1 < word.size() && std::isdigit((unsigned char)word[i + 1]))
		return AllOf(word, i + 1, isdigit) ? TypePoint : TypeString;
	if (c == '.' && i + 1 < word.size())
		return AllOf(word, i + 1, isdigit) ? TypeFloat : TypeString;
	if (c == 'x' && i != 0 && word[i - 1] == '0')
		return AllOf(word, i + 1, isxdigit) ? TypeNumber : TypeString;
	return TypeString;
}

int VLSScript::parseNumber(const char *text)
{
	const char *digits = nullptr;
	if (text[0] == '0' && text[1] == 'x')
		digits = text + 2;
	else if (text[0] == '#')
		digits = text + 1;
	if (digits)
	{
		// Hexadecimal wraps like a 32-bit colour word.
		uint32_t value = 0;
		// Only the low 32 bits remain, so 0xFFFFFFFF and 0x1FFFFFFFF both give -1.
		for (int digit; (digit = HexDigit(*digits)) >= 0; digits++)
			value = value * 16 + (uint32_t)digit;
		return (int)value;
	}
	bool read;
	// Decimal numbers saturate instead of wrapping: 3000000000 gives 2147483647.
	return SaturatingDecimal(text, read);
}

// Takes one value off the front of the words. A command's handler calls back here for each
// argument, so commands nest: in "delete create 1 50,60" create uses up the last two words and
// delete receives the index it returns. All handlers share the one queue, so the order in which
// they read arguments is the syntax.
AnyType VLSScript::eval(Words &words)
{
	if (words.empty())
		return AnyType(TypeNull); // a missing argument
	std::string word = words.front();
	words.pop_front();
	switch (testType(word))
	{
	case TypeFunction:
		for (const CommandWord &command : commands)
			if (word == command.word)
				return (this->*command.handler)(words);
		break;
	case TypeNumber:
		// Returning a NumberType as an AnyType loses nothing, because the derived kinds add no
		// fields of their own.
		return NumberType(parseNumber(word.c_str()));
	case TypeFloat:
		return FloatType((float)std::strtod(word.c_str(), nullptr));
	case TypePoint:
	{
		// x, a comma and y; a coordinate that cannot be read stays 0, and so does y after it.
		const char *text = word.c_str();
		bool read;
		int x = SaturatingDecimal(text, read);
		if (!read)
			return PointType(0, 0);
		int y = 0;
		if (*text == ',')
		{
			text++;
			y = SaturatingDecimal(text, read);
		}
		return PointType(x, y);
	}
	default:
		break;
	}
	return StringType(word);
}

// Evaluates until the words run out, so one line can hold several commands. An exception drops the
// rest of the line, but what earlier commands did remains. If the very first value fails, its
// message stays in result and the status is -1.
int VLSScript::Command(const std::string &line, std::string &result)
{
	result = "";
	Words words = SplitWords(line);
	std::vector<AnyType> values;
	try
	{
		while (!words.empty())
			values.push_back(eval(words));
	}
	catch (const GeneralException &e)
	{
		result = e.GetExceptionMessage();
	}
	if (values.empty())
		return -1;
	// Only the first value is the line's result, even when a later command failed.
	try
	{
		// "reset pressure reset foo" gives "0" and status 0, though the second reset threw. A lone
		// "3.5" gives a conversion error and -1, as floats have no string form.
		result = StringType(values.front()).Value();
	}
	catch (const GeneralException &e)
	{
		result = e.GetExceptionMessage();
		return -1;
	}
	return 0;
}

// Classifies words with testType but runs none of them, so it can be called on each edit. Each
// word is followed by a blank, so the result ends with one too.
std::string VLSScript::FormatCommand(const std::string &line)
{
	std::string formatted;
	for (const std::string &word : SplitWords(line))
	{
		switch (testType(word))
		{
		case TypeNumber:
		case TypePoint: formatted += "\bo"; break;
		case TypeString: formatted += "\bg"; break;
		case TypeFunction: formatted += "\bt"; break;
		case TypeFloat: formatted += "\bw"; break;
		default: break;
		}
		formatted += word + " ";
	}
	return formatted;
}

int VLSScript::ElementByName(const std::string &name)
{
	int id = sim->GetParticleType(name);
	// Ids outside the slots become -1, leaving callers a single failure value to test.
	return IsElementId(id) ? id : -1;
}

// Reads property, selector and value in that order and completes its checks before the first
// write, so a refused set alters no particle itself.
AnyType VLSScript::vlsS_set(Words &words)
{
	std::string property = StringType(eval(words)).Value();
	AnyType selector = eval(words);
	AnyType value = eval(words);

	int format = 0;
	// The hook gives the property's byte offset within Particle and fills in its format; a
	// negative offset means there is no such property.
	int offset = hooks.propertyOffset ? hooks.propertyOffset(property, format) : -1;
	if (offset < 0)
		throw GeneralException("Invalid property");

	// A numeric value fills both forms, and the property's format later picks one: 2.9 written to
	// an integer property is stored as 2.
	int newInt = 0;
	float newFloat = 0;
	if (value.GetType() == TypeNumber)
	{
		newInt = NumberType(value).Value();
		newFloat = (float)newInt;
	}
	else if (value.GetType() == TypeFloat)
	{
		newFloat = FloatType(value).Value();
		newInt = FloatToInt(newFloat);
	}
	else if (value.GetType() == TypeString && property == "temp")
	{
		std::string text = StringType(value).Value();
		// The last letter is the unit and the result is in kelvin: "20C" gives 293.15 and "212F"
		// gives 373.15. A bare 20 is a number and is taken as it stands.
		char unit = text.empty() ? 0 : text.back();
		double number = std::atof(text.substr(0, text.empty() ? 0 : text.size() - 1).c_str());
		if (unit == 'C')
			newFloat = (float)(number + 273.15);
		else if (unit == 'F')
			newFloat = (float)((number - 32.0) * 5.0 / 9.0 + 273.15);
		else
			throw GeneralException("Invalid value for assignment");
	}
	else if (value.GetType() == TypeString)
	{
		std::string name = StringType(value).Value();
		newInt = ElementByName(name);
		if (newInt < 0)
		{
			if (!strcasecmp(name.c_str(), "cake"))
				throw GeneralException("Cake is a lie, not an element");
			throw GeneralException("Invalid element");
		}
	}
	else
		throw GeneralException("Invalid value for assignment");

	// The range test must come first, since it guards the index into elements.
	if (property == "type" && (!IsElementId(newInt) || !sim->elements[newInt].Enabled))
		throw GeneralException("Invalid element");
	if (format == FormatFloat)
	{
		// A position must stay on the field and a temperature within what the world can hold.
		if (!std::isfinite(newFloat))
			throw GeneralException("Invalid value for assignment");
		if (property == "temp")
			newFloat = std::fmin(std::fmax(newFloat, MinTemperature), MaxTemperature);
		int limit = property == "x" ? FieldWidth : property == "y" ? FieldHeight : 0;
		// The test uses the rounded position, so half a pixel below the limit is already refused.
		// A limit of 0 marks a property that is no coordinate.
		if (limit && (newFloat < 0 || (int)(newFloat + 0.5f) >= limit))
			throw GeneralException("Invalid position");
	}

	auto write = [&](int i) {
		Particle &part = sim->parts[i];
		// The offset counts bytes, hence the char pointer; memcpy then stores the value without
		// reading the field as a type it may not have.
		char *field = reinterpret_cast<char *>(&part) + offset;
		if (format == FormatInt)
			std::memcpy(field, &newInt, sizeof newInt);
		else if (format == FormatFloat)
			std::memcpy(field, &newFloat, sizeof newFloat);
		else if (format == FormatElement)
			sim->part_change_type(i, (int)part.x, (int)part.y, newInt);
	};

	if (selector.GetType() == TypeNumber)
	{
		int i = NumberType(selector).Value();
		// The range is tested before parts[i] is read, and an empty slot is refused like a bad
		// index.
		if (i < 0 || i >= ParticleCapacity || !sim->parts[i].type)
			throw GeneralException("Invalid particle");
		write(i);
		return NumberType(1);
	}
	if (selector.GetType() == TypePoint)
	{
		ui::Point p = PointType(selector).Value();
		if (!InField(p))
			throw GeneralException("Invalid position");
		// The particle that deleting at this pixel would remove: an energy particle first.
		int r = sim->photons[p.Y][p.X];
		if (!r)
			r = sim->pmap[p.Y][p.X];
		if (!r)
			throw GeneralException("Invalid particle");
		// The map entry is not the index itself; ID takes the index out of it.
		write(ID(r));
		return NumberType(1);
	}
	if (selector.GetType() == TypeString)
	{
		std::string name = StringType(selector).Value();
		int only = -1; // every element
		if (name != "all")
		{
			only = ElementByName(name);
			if (only < 0)
				throw GeneralException("Invalid particle type");
			if (only == PT_NONE)
				throw GeneralException("Cannot set properties of particles that do not exist");
		}
		int written = 0;
		for (int i = 0; i < ParticleCapacity; i++)
			if (sim->parts[i].type && (only < 0 || sim->parts[i].type == only))
			{
				write(i);
				written++;
			}
		// The result is the number of particles written, and finding none is not an error.
		return NumberType(written);
	}
	throw GeneralException("Invalid selector");
}

AnyType VLSScript::vlsS_create(Words &words)
{
	AnyType element = eval(words);
	ui::Point p = PointType(eval(words)).Value();
	int type;
	if (element.GetType() == TypeNumber)
		type = NumberType(element).Value();
	else if (element.GetType() == TypeString)
		type = ElementByName(StringType(element).Value());
	else
		throw GeneralException("Invalid type");
	if (type == -1)
		throw GeneralException("Invalid particle type");
	if (!InField(p))
		throw GeneralException("Invalid position");
	// A number may carry a variant above the nine bits of the element id.
	int variant = type >> 9;
	// 1025 is 2 * 512 + 1, so it gives variant 2 and element 1. The mask matches the shift only
	// while ElementSlots is 512.
	int index;
	if (variant == 0)
		index = sim->create_part(-1, p.X, p.Y, type, -1);
	else
		index = sim->create_part(-1, p.X, p.Y, type & (ElementSlots - 1), variant);
	// The index is the command's value, which lets an enclosing command use it.
	return NumberType(index);
}

AnyType VLSScript::vlsS_delete(Words &words)
{
	AnyType target = eval(words);
	if (target.GetType() == TypePoint)
	{
		ui::Point p = PointType(target).Value();
		if (!InField(p))
			throw GeneralException("Invalid position");
		sim->delete_part(p.X, p.Y);
	}
	else if (target.GetType() == TypeNumber)
	{
		int i = NumberType(target).Value();
		if (i < 0 || i >= ParticleCapacity)
			throw GeneralException("Invalid particle index");
		// An empty slot is passed over without an error, unlike in set.
		if (sim->parts[i].type)
			sim->kill_part(i);
	}
	else
		throw GeneralException("Invalid particle reference");
	return NumberType(0);
}

AnyType VLSScript::vlsS_load(Words &words)
{
	int saveID = NumberType(eval(words)).Value();
	if (saveID <= 0)
		throw GeneralException("Invalid save ID");
	if (hooks.openSave)
		hooks.openSave(saveID);
	return NumberType(0);
}

AnyType VLSScript::vlsS_reset(Words &words)
{
	std::string what = StringType(eval(words)).Value();
	if (what == "pressure")
	{
		for (int y = 0; y < CellRows; y++)
			for (int x = 0; x < CellColumns; x++)
				sim->pressure[y][x] = 0;
	}
	else if (what == "velocity")
	{
		for (int y = 0; y < CellRows; y++)
			for (int x = 0; x < CellColumns; x++)
			{
				sim->velocityX[y][x] = 0;
				sim->velocityY[y][x] = 0;
			}
	}
	else if (what == "sparks")
	{
		if (hooks.resetSpark)
			hooks.resetSpark();
	}
	else if (what == "temp")
	{
		// Each live particle gets its own element's Temperature; empty slots are left alone.
		for (int i = 0; i < ParticleCapacity; i++)
			if (sim->parts[i].type)
				sim->parts[i].temp = sim->elements[sim->parts[i].type].Temperature;
	}
	else
		throw GeneralException("Unknown reset command");
	return NumberType(0);
}

AnyType VLSScript::vlsS_bubble(Words &words)
{
	ui::Point centre = PointType(eval(words)).Value();
	if (!InField(centre))
		throw GeneralException("Invalid position");
	std::vector<int> ring;
	for (int i = 0; i < BubbleParticles; i++)
	{
		int px = centre.X + BubbleRadius, py = centre.Y;
		if (i)
		{
			float angle = i / 5.0f;
			px = (int)(centre.X + BubbleRadius * std::cos(angle));
			py = (int)(centre.Y + BubbleRadius * std::sin(angle));
		}
		int index = sim->create_part(-1, px, py, PT_SOAP, -1);
		// Only the centre was checked against the field, so single positions on the ring may yield
		// no particle; those are left out and the links close over the gap.
		if (index >= 0)
			ring.push_back(index);
	}
	// Link only the particles that were made, each to the next and the last back to the first,
	// the way soap bubbles hold together.
	if (ring.size() >= 2)
	{
		// tmp holds the next particle's index and tmp2 the previous one's. For a ring of 5, 8 and
		// 9, the loop links 5 to 8 and 8 to 9, and the lines after it link 9 back to 5.
		for (size_t k = 1; k < ring.size(); k++)
		{
			sim->parts[ring[k - 1]].ctype = SoapLinked;
			sim->parts[ring[k - 1]].tmp = ring[k];
			sim->parts[ring[k]].tmp2 = ring[k - 1];
		}
		sim->parts[ring.back()].ctype = SoapLinked;
		sim->parts[ring.back()].tmp = ring.front();
		sim->parts[ring.front()].tmp2 = ring.back();
		sim->parts[ring.front()].ctype = SoapLinked;
	}
	return NumberType(0);
}

// Takes no words, so if the hook returns, whatever follows on the line is still evaluated.
AnyType VLSScript::vlsS_quit(Words &)
{
	if (hooks.quit)
		hooks.quit();
	return NumberType(0);
}
