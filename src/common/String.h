// C-string and byte helpers shared by the gravity worker (membwand) and the older
// C-style code. Every helper that writes into a caller's buffer takes that buffer's
// size and refuses, leaving it unchanged, when the result would not fit.
#pragma once

#include <cstddef>

// A node of a singly linked list of C strings; a list is a pointer to its first
// node, null when empty.
struct strlist
{
	char* str; // the node's own malloc'd copy, null when a null string was added
	strlist* next;
};

// dest[i] &= src[i mod srcSize] for every i below destSize: the mask repeats over
// dest. With srcSize 0 there is no mask and dest is left unchanged.
void membwand(void* dest, const void* src, size_t destSize, size_t srcSize);

// A malloc'd copy of s (the caller frees it); null when s is null or memory is short.
char* mystrdup(const char* s);

// Appends src to the zero-terminated text in dest, a buffer of destSize bytes.
// Returns false, with dest unchanged, when dest holds no terminator within destSize
// bytes or the result with its terminator would not fit.
bool strappend(char* dest, size_t destSize, const char* src);

// Appends src to the zero-terminated text in dest in URL form: A-Z, a-z and 0-9 are
// copied, every other byte becomes "%" and two upper-case hexadecimal digits.
// Same size rules and result as strappend. format::URLEncode is the std::string form.
bool strcaturl(char* dest, size_t destSize, const char* src);

// Puts a node holding a copy of s (null for a null s) at the head of the list.
// Returns 1, or 0 with the list unchanged when memory is short.
int strlist_add(strlist** list, const char* s);

// 1 when some node's string equals s byte for byte, else 0. Nodes without a string,
// and a null s, never match.
int strlist_find(strlist** list, const char* s);

// Releases every node and its string and leaves the list empty (null).
void strlist_free(strlist** list);
