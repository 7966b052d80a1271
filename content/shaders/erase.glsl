// A cover (_MainTex) whose vertex alpha is rubbed away, over a picture that is fitted inside it with a margin.
uniform sampler2D _ImageTexture;
uniform vec4 _ImageSize;

vec4 Shade() {
    vec2 shape = _ImageSize.xy / max(max(_ImageSize.x, _ImageSize.y), 0.001);
    vec2 at = (uv - 0.5) / max(shape * 0.82, 0.001) + 0.5;
    vec2 inside = step(0.0, at) * step(at, vec2(1.0));
    vec4 cover = Sample(_MainTex, uv) * smoothstep(0.3, 0.7, tint.a);
    return cover + Sample(_ImageTexture, at) * inside.x * inside.y * (1.0 - cover.a);
}
