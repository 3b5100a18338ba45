// Only the home of the precompiled headers.
