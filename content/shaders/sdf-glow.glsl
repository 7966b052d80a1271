// A halo in the tint, to draw behind the sprite that the distance field was made from.
vec4 Shade() {
    float near = min(Sample(_MainTex, uv).a * 2.0, 1.0);
    return tint * smoothstep(0.0, 0.9, near) * near;
}
