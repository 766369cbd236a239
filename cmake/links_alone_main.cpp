// The entry of a layer's <layer>_links_alone program (cmake/Layers.cmake): linked, never run.
int main() { return 0; }
