// A layer of a story page coming or going: Amount 0 shows it whole, 1 has taken it away. It goes in soft blots that
// sweep along _Sweep (in the picture's own coordinates), so that a page leaves towards the side the book turns to.
uniform float Amount;
uniform vec4 _Sweep;

float Blot(vec2 point) {
    vec2 cell = floor(point);
    vec2 inside = fract(point);
    inside = inside * inside * (3.0 - 2.0 * inside);
    float a = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
    float b = fract(sin(dot(cell + vec2(1.0, 0.0), vec2(12.9898, 78.233))) * 43758.5453);
    float c = fract(sin(dot(cell + vec2(0.0, 1.0), vec2(12.9898, 78.233))) * 43758.5453);
    float d = fract(sin(dot(cell + vec2(1.0, 1.0), vec2(12.9898, 78.233))) * 43758.5453);
    return mix(mix(a, b, inside.x), mix(c, d, inside.x), inside.y);
}

vec4 Shade() {
    vec4 colour = tint * Sample(_MainTex, uv);
    float sweep = dot(uv - 0.5, _Sweep.xy) * 0.5 + 0.5;
    float level = mix(Blot(uv * 9.0), sweep, length(_Sweep.xy) * 0.6);
    float keep = smoothstep(Amount * 1.3 - 0.15, Amount * 1.3, level);
    return colour * keep;
}
