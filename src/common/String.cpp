/*
 * Masks bytes, copies and appends C strings, and keeps linked lists of them. Both appends measure
 * first and write only once the result is known to fit. List nodes own copies made by mystrdup, so
 * strlist_free can release them with free. A list pointer must be null before its first
 * strlist_add.
 */
#include "common/String.h"

#include <cstdlib>
#include <cstring>

namespace
{
bool IsUrlSafe(unsigned char c)
{
	return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

const char HexDigits[] = "0123456789ABCDEF";
}

void membwand(void* dest, const void* src, size_t destSize, size_t srcSize)
{
	if (!srcSize)
		return;
	unsigned char* d = static_cast<unsigned char*>(dest);
	const unsigned char* s = static_cast<const unsigned char*>(src);
	// Whole passes of the mask rather than a modulo per byte: the gravity worker masks
	// a full grid every step and this form vectorises.
	for (size_t offset = 0; offset < destSize; offset += srcSize)
	{
		// The last pass may be short: destSize 10 with srcSize 4 runs 4, 4 and 2 bytes.
		size_t n = destSize - offset < srcSize ? destSize - offset : srcSize;
		for (size_t j = 0; j < n; j++)
			d[offset + j] &= s[j];
	}
}

char* mystrdup(const char* s)
{
	if (!s)
		return nullptr;
	size_t n = std::strlen(s) + 1;
	char* copy = static_cast<char*>(std::malloc(n));
	if (copy)
		std::memcpy(copy, s, n);
	return copy;
}

bool strappend(char* dest, size_t destSize, const char* src)
{
	if (!dest || !src)
		return false;
	size_t used = strnlen(dest, destSize);
	// strnlen stops at destSize, so equality means no terminator was found.
	if (used == destSize)
		return false;
	size_t add = std::strlen(src);
	// Equality fails too, keeping room for the terminator: with 3 bytes left, 2 characters fit and
	// 3 do not.
	if (add >= destSize - used)
		return false;
	std::memcpy(dest + used, src, add + 1);
	return true;
}

bool strcaturl(char* dest, size_t destSize, const char* src)
{
	if (!dest || !src)
		return false;
	size_t used = strnlen(dest, destSize);
	if (used == destSize)
		return false;
	size_t need = 0;
	// "a b" needs 1 + 3 + 1 = 5 bytes and is appended as "a%20b".
	for (const unsigned char* p = reinterpret_cast<const unsigned char*>(src); *p; p++)
		need += IsUrlSafe(*p) ? 1 : 3;
	if (need >= destSize - used)
		return false;
	char* out = dest + used;
	// Read as unsigned, so bytes from 128 up shift to a digit index of 8 to 15, not a negative
	// one.
	for (const unsigned char* p = reinterpret_cast<const unsigned char*>(src); *p; p++)
	{
		if (IsUrlSafe(*p))
			*out++ = (char)*p;
		else
		{
			*out++ = '%';
			*out++ = HexDigits[*p >> 4];
			*out++ = HexDigits[*p & 15];
		}
	}
	*out = 0;
	return true;
}

int strlist_add(strlist** list, const char* s)
{
	strlist* node = static_cast<strlist*>(std::malloc(sizeof(strlist)));
	if (!node)
		return 0;
	node->str = nullptr;
	if (s)
	{
		node->str = mystrdup(s);
		// A node without its copy would read as a null string having been added.
		if (!node->str)
		{
			std::free(node);
			return 0;
		}
	}
	node->next = *list;
	*list = node;
	return 1;
}

int strlist_find(strlist** list, const char* s)
{
	if (!s)
		return 0;
	for (strlist* node = *list; node; node = node->next)
		if (node->str && !std::strcmp(node->str, s))
			return 1;
	return 0;
}

void strlist_free(strlist** list)
{
	strlist* node = *list;
	while (node)
	{
		// Read before the free, since the link lives inside the node.
		strlist* next = node->next;
		std::free(node->str);
		std::free(node);
		node = next;
	}
	*list = nullptr;
}
