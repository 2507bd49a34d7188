#pragma once

// The application-wide hourglass, held at most one level deep: setting it again replaces it,
// clearing it removes every override, so "back to the default" always means the default.
void SetApplicationBusy(bool busy);
