// The exercise's rules around the model; each has a file of its own here.
