// A palette image's indices (ToIndexedTexture), looked up in a 256 x 1 unfiltered texture whose alpha fades each area.
uniform sampler2D _Palette;

vec4 Shade() {
    vec4 color = texelFetch(_Palette, ivec2(texture(_MainTex, uv).a * 255.0 + 0.5, 0), 0);
    return vec4(color.rgb, 1.0) * color.a * tint;
}
