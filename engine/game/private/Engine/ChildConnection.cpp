/*
 * Constructs a child connection that starts out without a parent.
 */
#include "Engine/ChildConnection.h"

UChildConnection::UChildConnection() : Parent(nullptr) {}
